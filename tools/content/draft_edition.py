#!/usr/bin/env python3
"""Drafts the content files of a World Cup played with a round of 16
(frmFinales), from its match record and the results record:

    tools/content/draft_edition.py 2010 OUT_DIR

writes OUT_DIR/brackets/2010.txt, OUT_DIR/sheets/2010.sheets and
OUT_DIR/firstround/2010.txt in the program's formats and spellings
(content/teams.txt for the teams; the accents of a player's name from the
results record, which writes them). A draft is a start, not the content:
read it against the record, write what the record lacks (the final's
stadium in Spanish, its coaches from a public source), and let
`sheetdump --check` and the tests judge it (docs/adding-an-edition.md).
"""
import csv
import sys
from collections import Counter, OrderedDict
from pathlib import Path

import record

MONTHS = {"Jun": "junio", "Jul": "julio", "Dec": "diciembre", "Nov": "noviembre"}
# Korean and Chinese players go by their whole name (2002: "Ahn Jung Hwan").
EAST_ASIAN = {"South Korea", "North Korea", "China"}
EXTRA_TIME_NOTE = "(por igualdad en el marcador se jugaron 30 minutos adicionales)"


def accented_names():
    """The names the results record writes, by their folded spelling: it
    writes the accents the match record leaves out."""
    out = {}
    for path in (record.ROOT / "tests/reference/international/goalscorers.csv",
                 record.ROOT.parent / "shared/data/international/goalscorers.csv"):
        if path.exists():
            with open(path, encoding="utf-8") as f:
                for row in csv.DictReader(f):
                    out.setdefault(fold_german(row["scorer"]), row["scorer"])
    return out


def fold_german(text):
    f = record.fold(text)
    for a, b in (("ae", "a"), ("oe", "o"), ("ue", "u")):
        f = f.replace(a, b)
    return f


ACCENTED = accented_names()


def accented(words, chosen):
    """The words at the places `chosen` of a player's whole name, with the
    accents the results record gives that same player."""
    written = ACCENTED.get(fold_german(" ".join(words)))
    if not written and len(words) == 2:
        # "MUELLER Thomas": the surname first.
        turned = ACCENTED.get(fold_german(" ".join(reversed(words))))
        written = " ".join(reversed(turned.split())) if turned else None
    if written and len(written.split()) == len(words):
        words = written.split()
    else:
        words = [w.capitalize() if w.isupper() else w for w in words]
    return " ".join(words[i] for i in chosen)


def surname(player, team):
    """A player as the sheets name him: his surname (the record's capitals),
    or the whole name of a Korean or Chinese player. The record spells a
    German umlaut out ("HOEWEDES"), as it does "NEUER": the results record
    gives the umlauts of the players it names, the editor the others."""
    words = player.split()
    caps = [i for i, w in enumerate(words) if w.isupper() and len(w.replace("-", "").replace("'", "")) > 1]
    if team in EAST_ASIAN:
        return accented(words, range(len(words)))
    if not caps:
        # No capitals: the record writes the whole name plainly.
        return accented(words, range(1, len(words)) if len(words) > 1 else [0])
    name = accented(words, caps)
    if team == "Netherlands":
        # Dutch surnames keep their particles in small letters.
        parts = name.split()
        for i, p in enumerate(parts[:-1]):
            if p.lower() in ("van", "der", "de", "den"):
                parts[i] = p.lower()
        name = " ".join(parts)
    return name


class Draft:
    def __init__(self, year):
        self.year = year
        self.teams = record.teams()
        path = record.ROOT / f"tests/reference/worldcup/{year}.txt"
        if not path.exists():
            path = record.ROOT.parent / f"shared/data/worldcup/{year}.txt"
        self.edition = record.read(path)
        r = self.edition.rounds
        self.r16 = r["Round of 16"]
        self.qf = r.get("Quarter-final") or r["Quarter-finals"]
        self.sf = r.get("Semi-final") or r["Semi-finals"]
        self.third = (r.get("Match for third place") or r["Play-off for third place"])[0]
        self.final = r["Final"][0]
        self.tree()

    def team(self, name):
        return self.teams[name]

    def winner(self, m):
        return m.teams[m.winner()]

    def feeding(self, earlier, team):
        return next(m for m in earlier if team in m.teams and self.winner(m) == team)

    def tree(self):
        """Orders the knockout matches as the bracket reads them, top to
        bottom: the half of the final's first team on top, each match's
        earlier matches in the order of its teams."""
        top = self.feeding(self.sf, self.final.teams[0])
        sfs = [top, next(m for m in self.sf if m is not top)]
        qfs = [self.feeding(self.qf, t) for m in sfs for t in m.teams]
        r16s = [self.feeding(self.r16, t) for m in qfs for t in m.teams]
        self.order = r16s + qfs + sfs + [self.final, self.third]

    # -- brackets -------------------------------------------------------
    def bracket(self):
        out = [f"# {self.title()}: the round-of-16 bracket (frmFinales).",
               "# A score in parentheses is that of the penalty shoot-out; a match",
               "# won in extra time gives the score after 120 minutes.", ""]

        def labels(m, first, order):
            for n, t in enumerate(order):
                s = m.teams.index(t)
                text = f"{self.team(t).caps} - {m.score[s]}"
                if m.shootout:
                    text += f" ({m.shootout[s]})"
                out.append(f"Label1({first + n}){' ' if first + n < 10 else ''} \"{text}\"")

        out.append("# Round of 16, top to bottom, two teams a match")
        for k, m in enumerate(self.order[:8]):
            labels(m, 2 * k, m.teams)
            out.append("")
        out.append("# Quarter-finals")
        for k, m in enumerate(self.order[8:12]):
            feeders = self.order[2 * k:2 * k + 2]
            labels(m, 16 + 2 * k, [self.winner(f) for f in feeders])
            out.append("")
        out.append("# Semi-finals")
        for k, m in enumerate(self.order[12:14]):
            feeders = self.order[8 + 2 * k:10 + 2 * k]
            labels(m, 24 + 2 * k, [self.winner(f) for f in feeders])
            out.append("")
        out.append("# Final")
        labels(self.final, 28, [self.winner(f) for f in self.order[12:14]])
        out.append("")
        out.append("# Match for third place")
        losers = [f.teams[1 - f.winner()] for f in self.order[12:14]]
        labels(self.third, 31, losers)
        out.append("")
        f = self.final
        champion, runner_up = f.teams[f.winner()], f.teams[1 - f.winner()]
        third = self.winner(self.third)
        out.append("# Standings box: champion, runner-up, third")
        out.append(f"Label1(30) \"1º {self.team(champion).caps}\"")
        out.append(f"Label1(34) \"2º {self.team(runner_up).caps}\"")
        out.append(f"Label1(33) \"3º {self.team(third).caps}\"")
        return "\n".join(out) + "\n"

    def title(self):
        return f"World Cup {self.year}"

    # -- sheets ---------------------------------------------------------
    def score_line(self, m):
        w = m.winner()
        parts = []
        for s in (w, 1 - w):
            text = f"{self.team(m.teams[s]).caps} {m.score[s]}"
            if m.shootout:
                text += f" ({m.shootout[s]})"
            parts.append(text)
        return " - ".join(parts)

    def scorers(self, m, side):
        goals = sorted((g for g in m.goals if g.side == side), key=lambda g: (g.minute, g.added))
        if not goals:
            return None
        team = m.teams[side]
        per = OrderedDict()
        for g in goals:
            scorer_team = m.teams[1 - side] if g.own_goal else team
            key = (surname(g.player, scorer_team), g.own_goal)
            per.setdefault(key, []).append(g)
        items = []
        for (name, own), gs in per.items():
            if own:
                items.append(f"{name} (gol en contra)" + (f" ({len(gs)})" if len(gs) > 1 else ""))
                continue
            n, p = len(gs), sum(g.penalty for g in gs)
            if n == 1:
                items.append(name + (" (P)" if p else ""))
            elif p == 0:
                items.append(f"{name} ({n})")
            elif p == n:
                items.append(f"{name} ({n}P)")
            else:
                items.append(f"{name} ({n}) ({p}P)")
        return f"{self.team(team).caps}: " + ", ".join(items)

    def shootout(self, m):
        """Kick by kick, the running tally in the order of the score line."""
        w = m.winner()
        tally = [0, 0]
        kicks = []
        for k in m.kicks:
            if k.scored:
                tally[k.side] += 1
            name = surname(k.player, m.teams[k.side])
            kicks.append(f"{name} ({self.team(m.teams[k.side]).tag}), {tally[w]}-{tally[1 - w]}")
        return "DEFINICION x PENALES: " + "; ".join(kicks)

    def match_sheet(self, key, m, kind=None):
        w = m.winner()
        if kind is None:
            kind = "shoot-out" if m.shootout else "extra-time" if m.extra_time else "plain"
        out = [f"sheet {key} {kind}", f"  score \"{self.score_line(m)}\""]
        for s in (w, 1 - w):
            line = self.scorers(m, s)
            if line:
                out.append(f"  scorers \"{line}\"")
        if kind == "shoot-out":
            out.append(f"  shootout \"{self.shootout(m)}\"")
        if kind == "extra-time":
            out.append(f"  note \"{EXTRA_TIME_NOTE}\"")
        return out

    def goal_entry(self, m, goals):
        per = OrderedDict()
        for g in sorted(goals, key=lambda g: (g.minute, g.added)):
            team = m.teams[1 - g.side] if g.own_goal else m.teams[g.side]
            name = surname(g.player, team)
            tag = self.team(m.teams[g.side]).tag
            extra = " (gol en contra)" if g.own_goal else ""
            per.setdefault((name, tag, extra), []).append(g)
        entries = []
        for (name, tag, extra), gs in per.items():
            minutes = " y ".join(f"{g.minute}" + (f"+{g.added}" if g.added else "") + "'" for g in gs)
            entries.append(f"{name}{extra} ({tag}) {minutes}")
        return ", ".join(entries)

    def lineup(self, m, side):
        text = m.lineups[side]
        import re
        text = re.sub(r"\s*\[[^\]]*\]", "", text)
        text = text.replace(" - ", ", ")
        players = []
        depth = 0
        token = ""
        for ch in text:
            if ch == "(":
                depth += 1
            if ch == ")":
                depth -= 1
            if ch == "," and depth == 0:
                players.append(token.strip())
                token = ""
            else:
                token += ch
        players.append(token.strip())
        team = m.teams[side]

        def name(p):
            subs = re.findall(r"\((\d+(?:\+\d+)?)' ([^()]+)", p)
            main = p.split("(")[0].strip()
            out = surname(main, team)
            for minute, sub in subs:
                out += f" ({minute}' {surname(sub.strip(), team)})"
            return out
        names = [name(p) for p in players]
        # Two players of one surname take their first name's initial.
        firsts = [surname(p.split("(")[0].strip(), team) for p in players]
        for i, p in enumerate(players):
            if firsts.count(firsts[i]) > 1:
                names[i] = p.strip()[0] + ". " + names[i]
        return f"{self.team(team).caps}: " + ", ".join(names)

    def final_sheet(self):
        m = self.final
        w = m.winner()
        out = ["sheet 14 final", f"  score \"{self.score_line(m)}\"",
               f"  match \"Partido Final {m.day} de {MONTHS[m.month]} de {self.year}, Estadio {m.stadium}, {m.city}\""]
        regular = [g for g in m.goals if g.minute <= 90]
        extra = [g for g in m.goals if g.minute > 90]
        out.append(f"  goals \"GOLES: {self.goal_entry(m, regular)}\"".replace("GOLES: \"", "GOLES: \""))
        if extra:
            out.append(f"  extra-time \"Definicion en tiempo suplementario: {self.goal_entry(m, extra)}\"")
        if m.shootout:
            out.append(f"  shootout \"{self.shootout(m)}\"")
        out.append(f"  lineup1 \"{self.lineup(m, w)}\"")
        out.append("  coach1 \"DT: \"")
        out.append(f"  lineup2 \"{self.lineup(m, 1 - w)}\"")
        out.append("  coach2 \"DT: \"")
        return out

    def all_matches(self):
        return [m for _, ms in self.edition.groups for m in ms] + self.order

    def summary(self):
        matches = self.all_matches()
        goals = sum(sum(m.score) for m in matches)
        scorers = Counter()
        for m in matches:
            for g in m.goals:
                if g.own_goal:
                    continue
                team = m.teams[g.side]
                scorers[(surname(g.player, team), team)] += 1
        top = sorted(((n, k) for k, n in scorers.items() if n >= 3), key=lambda x: -x[0])
        names = ", ".join(f"{k[0]} ({self.plain(self.team(k[1]).text)}) {n}" for n, k in top)
        teams = {t for m in matches for t in m.teams}
        return ["sheet 98 summary", f"  countries \"PAISES: {len(teams)}\"",
                f"  matches \"PARTIDOS JUGADOS: {len(matches)}\"", f"  goals \"GOLES: {goals}\"",
                f"  topscorers \"GOLEADORES: {names}\""]

    @staticmethod
    def plain(text):
        """Without accents but for the Ñ, as the summaries write countries."""
        return "".join(c if c in "ñÑ" else record.fold(c) if not c.isupper() else record.fold(c).upper()
                       for c in text)

    def champion(self):
        f = self.final
        team = f.teams[f.winner()]
        won = drawn = lost = gf = ga = 0
        scorers = Counter()
        order = []
        for m in self.all_matches():
            if team not in m.teams:
                continue
            s = m.teams.index(team)
            gf += m.score[s]
            ga += m.score[1 - s]
            if m.score[s] > m.score[1 - s]:
                won += 1
            elif m.score[s] < m.score[1 - s]:
                lost += 1
            else:
                drawn += 1
            for g in sorted(m.goals, key=lambda g: (g.minute, g.added)):
                if g.side == s and not g.own_goal:
                    name = surname(g.player, team)
                    scorers[name] += 1
                    if name not in order:
                        order.append(name)
        ranked = sorted(order, key=lambda n: -scorers[n])
        return ["sheet 100 champion", f"  champion \"CAMPEON {self.team(team).caps}:\"",
                f"  played {won + drawn + lost}", f"  won {won}", f"  drawn {drawn}", f"  lost {lost}",
                f"  for {gf}", f"  against {ga}",
                "  scorers \"GOLEADORES: " + ", ".join(f"{n} {scorers[n]}" for n in ranked) + "\""]

    def sheets(self):
        out = [f"# {self.title()}: the round of 16 onwards, the summary and the champion.",
               f"year {self.year}", ""]
        for key, m in enumerate(self.order):
            if key == 14:
                out += self.final_sheet()
            elif key == 15:
                out += self.match_sheet(15, m, "third-place")
            else:
                out += self.match_sheet(key, m)
            out.append("")
        out += self.summary() + [""] + self.champion()
        return "\n".join(out) + "\n"

    # -- first round ----------------------------------------------------
    def first_round(self):
        qualified = {t for m in self.r16 for t in m.teams}
        out = [""]
        for name, matches in self.edition.groups:
            out += [name.replace("Group", "Grupo"), "~~~~~~~", ""]
            table = {}
            for m in matches:
                a, b = m.teams
                out.append(f"{self.team(a).text}: {m.score[0]} - {self.team(b).text}: {m.score[1]} ")
                for s, t in enumerate(m.teams):
                    pts, gd, gf = table.get(t, (0, 0, 0))
                    mine, theirs = m.score[s], m.score[1 - s]
                    pts += 3 if mine > theirs else 1 if mine == theirs else 0
                    table[t] = (pts, gd + mine - theirs, gf + mine)
            through = sorted((t for t in table if t in qualified), key=lambda t: table[t], reverse=True)
            if len(through) != 2 or table[through[0]] == table[through[1]]:
                print(f"{self.year} {name}: check the order of {through} {[table[t] for t in through]}",
                      file=sys.stderr)
            names = [self.plain(self.team(t).text).upper() for t in through]
            joiner = " E " if names[1].startswith("I") and not names[1].startswith("HI") else " Y "
            out += ["", "CLASIFICADOS: " + joiner.join(names), ""]
        return "\n".join(out[:-1]) + "\n"


def main():
    year, where = int(sys.argv[1]), Path(sys.argv[2])
    d = Draft(year)
    for sub, text in (("brackets", d.bracket()), ("sheets", d.sheets()), ("firstround", d.first_round())):
        (where / sub).mkdir(parents=True, exist_ok=True)
        name = f"{year}.sheets" if sub == "sheets" else f"{year}.txt"
        (where / sub / name).write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
