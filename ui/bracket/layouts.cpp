#include "ui/bracket/layout.h"

#include <cstring>

namespace zavevu::bracket {

const Layout *layoutNamed(const char *windowName)
{
#define ZAVEVU_BRACKET_WINDOW(name) &name##Layout(),
    for (const Layout *layout : {
#include "core/bracketwindows.inc"
         })
#undef ZAVEVU_BRACKET_WINDOW
        if (std::strcmp(layout->windowName, windowName) == 0)
            return layout;
    return nullptr;
}

const char *roundName(Round round)
{
    switch (round) {
    case Round::FirstStage: return "Primera fase";
    case Round::SecondStage: return "Segunda fase";
    case Round::FinalPool: return "Cuadrangular final";
    case Round::RoundOf16: return "Octavos de final";
    case Round::QuarterFinal: return "Cuartos de final";
    case Round::SemiFinal: return "Semifinal";
    case Round::ThirdPlace: return "Tercer puesto";
    case Round::Final: return "Final";
    }
    return "";
}

std::optional<Round> roundOfBall(const Layout &layout, int ball)
{
    for (const RoundSpan &span : layout.rounds)
        if (ball >= span.first && ball <= span.last)
            return span.round;
    return std::nullopt;
}

} // namespace zavevu::bracket
