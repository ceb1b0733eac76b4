"""Reading a World Cup's match record (Football.TXT, as in
tests/reference/worldcup/) and the team table (content/teams.txt).

The drafts of tools/content/draft_edition.py are written from what this
reads; nothing here knows the program's formats.
"""
import re
import unicodedata
from dataclasses import dataclass, field
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

MINUTE = re.compile(r"^(\d+)(?:\+(\d+))?'(\((?:p|og|OG)\))?$")
MATCH = re.compile(r"^  (\S.*?) v (\S.*?)  (\d+)-(\d+)(?: a\.e\.t\.)?(?:, (\d+)-(\d+) pen\.)?\s*$")
VENUE = re.compile(r"^\w{3} (\w{3}) (\d+) .*?@ ([^,]+), ([^,]+)")


@dataclass
class Team:
    record: str
    csv: str
    text: str
    caps: str
    tag: str


def teams():
    table = {}
    for line in (ROOT / "content/teams.txt").read_text(encoding="utf-8").splitlines():
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        cells = [c.strip() for c in line.split(" | ")]
        table[cells[0]] = Team(*cells[:5])
    return table


@dataclass
class Goal:
    side: int          # 0 or 1: the side the goal counts for
    player: str        # as the record writes it
    minute: int
    added: int         # stoppage minutes, 0 for none
    penalty: bool
    own_goal: bool


@dataclass
class Kick:
    side: int
    player: str
    scored: bool


@dataclass
class Match:
    teams: tuple
    score: tuple       # after extra time where there was one
    extra_time: bool
    shootout: tuple    # (a, b) or None
    month: str
    day: int
    stadium: str
    city: str
    goals: list = field(default_factory=list)
    kicks: list = field(default_factory=list)
    lineups: dict = field(default_factory=dict)

    def winner(self):
        a, b = self.shootout or self.score
        return 0 if a > b else 1


@dataclass
class Edition:
    groups: list       # [(name, [Match])]
    rounds: dict       # "Round of 16", "Quarter-final", ... -> [Match]


def fold(text):
    """Lower case without accents: how two spellings of a name compare."""
    text = unicodedata.normalize("NFKD", text)
    return "".join(c for c in text if not unicodedata.combining(c)).lower()


def _goals(text, score):
    out = []
    parts = text.split(";")
    for side, part in enumerate(parts):
        player = None
        for token in [t.strip() for t in part.split(",") if t.strip()]:
            words = token.split()
            m = MINUTE.match(words[-1])
            if not m:
                raise ValueError("unreadable scorer " + token)
            if len(words) > 1:
                player = " ".join(words[:-1])
            kind = m.group(3) or ""
            out.append(Goal(side, player, int(m.group(1)), int(m.group(2) or 0),
                            kind == "(p)", kind.lower() == "(og)"))
    # With one side's goals alone the record does not say whose they are:
    # the score does.
    if len(parts) == 1 and score[0] != len(out):
        for g in out:
            g.side = 1
    return out


def _kicks(text, match):
    out = []
    last = (0, 0)
    for token in [t.strip() for t in text.split(",") if t.strip()]:
        m = re.match(r"^(\d+)-(\d+) (.+)$", token)
        if m:
            now = (int(m.group(1)), int(m.group(2)))
            side = 0 if now[0] > last[0] else 1
            out.append(Kick(side, m.group(3), True))
            last = now
        else:
            name = token.replace("(missed)", "").strip()
            out.append(Kick(None, name, False))
    # A missed kick's side: the one that did not kick the kick before, as the
    # sides take turns; where the record's lineups name the player, they say.
    for i, k in enumerate(out):
        if k.side is None:
            for s in (0, 1):
                if re.search(r"\b" + re.escape(k.player) + r"\b", match.lineups.get(s, "")):
                    k.side = s
            if k.side is None:
                raise ValueError("whose kick? " + k.player)
    return out


def read(path):
    lines = Path(path).read_text(encoding="utf-8").splitlines()
    groups, rounds = [], {}
    section = None
    current = None
    i = 0
    venue = None
    while i < len(lines):
        line = lines[i]
        if line.startswith("\u25aa\u25aa "):
            groups.append((line[3:].strip(), []))
        elif line.startswith("\u25aa "):
            section = line[2:].strip()
            if section not in ("First stage", "Group Stage", "Group Matches", "Group stage"):
                rounds.setdefault(section, [])
        elif VENUE.match(line):
            venue = VENUE.match(line)
        elif MATCH.match(line):
            m = MATCH.match(line)
            current = Match(
                (m.group(1), m.group(2)), (int(m.group(3)), int(m.group(4))),
                "a.e.t." in line,
                (int(m.group(5)), int(m.group(6))) if m.group(5) else None,
                venue.group(1), int(venue.group(2)), venue.group(3).strip(), venue.group(4).strip())
            if section in rounds:
                rounds[section].append(current)
            else:
                groups[-1][1].append(current)
            if i + 1 < len(lines) and lines[i + 1].strip().startswith("("):
                text = ""
                while True:
                    i += 1
                    text += " " + lines[i].strip()
                    if lines[i].rstrip().endswith(")"):
                        break
                current.goals = _goals(text.strip()[1:-1], current.score)
        elif current and line.startswith("Penalties:"):
            text = line[len("Penalties:"):]
            while lines[i + 1].startswith(" "):
                i += 1
                text += "," + lines[i]
            current._kicks = text
        elif current and (line.startswith(current.teams[0] + ":") or line.startswith(current.teams[1] + ":")):
            side = 0 if line.startswith(current.teams[0] + ":") else 1
            text = line.split(":", 1)[1]
            while i + 1 < len(lines) and lines[i + 1].startswith("      "):
                i += 1
                text += " " + lines[i].strip()
            current.lineups[side] = text.strip()
        i += 1
    for ms in [g[1] for g in groups] + list(rounds.values()):
        for m in ms:
            if hasattr(m, "_kicks"):
                m.kicks = _kicks(m._kicks, m)
    return Edition(groups, rounds)
