# Turns the program's --help into the SINOPSIS, DESCRIPCIÓN and OPCIONES of
# its manual page. The help is read as its layout shows it:
#   Uso: PROGRAM [ARGUMENTS]       the synopsis, first line
#   free text                      the description, blank lines part it
#   Opciones:                      the options from here on
#     --name, -n    what it does   an option: two spaces in, two or more after
#                   more of it     the option's text, carried on
#   Other heading:                 a subsection of its own
# A help laid out otherwise stops the build, rather than turn into a page
# that reads wrong.

function fail(why) {
    printf "manpage.awk: line %d of the help: %s\n", NR, why > "/dev/stderr"
    failed = 1
    exit 1
}

# Text as roff prints it: a backslash is an escape, a leading dot or quote
# a request.
function text(s) {
    gsub(/\\/, "\\e", s)
    if (s ~ /^[.']/)
        s = "\\&" s
    return s
}

# An option name as typed: roff hyphens would be turned into dashes.
function option(s) {
    s = text(s)
    gsub(/-/, "\\-", s)
    return s
}

# A blank line of the help parts paragraphs; it is written out only when
# more text follows, so a section never ends on an empty paragraph.
function paragraph() {
    if (pending)
        print ".PP"
    pending = 0
}

NR == 1 {
    if (!sub(/^Uso: /, ""))
        fail("it should start with \"Uso: \"")
    program = $1
    args = substr($0, length(program) + 2)
    print ".SH SINOPSIS"
    print ".B " text(program)
    if (args != "") {
        args = text(args)
        gsub(/\[/, "[\\fI", args)
        gsub(/\]/, "\\fR]", args)
        print args
    }
    print ".SH DESCRIPCIÓN"
    next
}

/^[ \t]*$/ {
    pending = written
    next
}

/^Opciones:$/ {
    print ".SH OPCIONES"
    options = 1
    pending = written = 0
    next
}

/^[^ ].*:$/ {
    print ".SS " text(substr($0, 1, length($0) - 1))
    pending = written = 0
    next
}

options && /^  -/ {
    line = substr($0, 3)
    if (!match(line, /  +/))
        fail("an option without its text")
    print ".TP"
    print ".B " option(substr(line, 1, RSTART - 1))
    print text(substr(line, RSTART + RLENGTH))
    named++
    pending = 0
    written = 1
    next
}

options && /^   / {
    if (!named)
        fail("indented text before the first option")
    sub(/^ +/, "")
    print text($0)
    next
}

/^ / {
    fail("an indented line outside the options")
}

{
    paragraph()
    print text($0)
    written = 1
}

END {
    if (failed)
        exit 1
    if (NR == 0)
        fail("the help is empty")
    if (!named)
        fail("no \"Opciones:\" with an option under it")
}
