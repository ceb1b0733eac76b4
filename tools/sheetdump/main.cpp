// Prints composed match sheets, for content editors checking their files.
//   sheetdump --from DIR ...  reads the content files of the working copy
//                           DIR (DIR/content/sheets/1998.sheets...) where
//                           they exist, instead of the compiled-in ones:
//                           an edit is checked before any build
//   sheetdump EDITION KEY   one sheet (line ends shown as they are stored)
//   sheetdump --all         every sheet, with a header line each
//   sheetdump --check       the reading errors of the sheets, the bracket
//                           captions, the table of the teams and the main
//                           window's controls (an edition without its hotspot
//                           and caption too), then what the content says
//                           wrongly: scorers that do not add up to the
//                           score, a final's goals out of form or order, a
//                           bracket caption whose teams or score are not its
//                           sheet's, a first-round line that is no result, a
//                           group without its qualifiers, a catalogue row
//                           whose titles or summary champion disagree with
//                           its year or its content, champion figures that
//                           are not the champion's matches; each with its
//                           file and line; exit 1 if any
#include "content/brackets/captions.h"
#include "content/championcheck.h"
#include "content/contentcheck.h"
#include "content/contentlines.h"
#include "content/sheetcatalogue.h"
#include "content/sheetcomposer.h"
#include "content/teams.h"
#include "ui/bracket/bracketfacts.h"
#include "ui/front/homecontrols.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QStringList a = app.arguments().mid(1);
    if (a.value(0) == QLatin1String("--from") && a.size() > 1) {
        zavevu::readContentFrom(a.at(1));
        a = a.mid(2);
    }
    const auto show = [&](const QString &text) {
        QString t = text;
        out << t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")) << "\n";
    };
    if (a.value(0) == QLatin1String("--check")) {
        const QStringList errors = zavevu::sheetCatalogueErrors() + zavevu::bracketCaptionErrors()
            + zavevu::teamTableErrors() + zavevu::homeControlFindings() + zavevu::scorerFindings() + zavevu::finalGoalsFindings()
            + zavevu::bracket::bracketSheetFindings() + zavevu::firstRoundFindings() + zavevu::editionFindings()
            + zavevu::championFigureFindings();
        for (const QString &e : errors)
            out << e << "\n";
        out << zavevu::allSheets().size() << " sheets\n";
        return errors.isEmpty() ? 0 : 1;
    }
    if (a.value(0) == QLatin1String("--all")) {
        for (const zavevu::SheetRecord *r : zavevu::allSheets()) {
            out << "=== edition " << r->edition << " key " << r->key << " ("
                << zavevu::sheetKindName(r->kind) << ")\n";
            show(zavevu::composeSheet(*r));
        }
        return 0;
    }
    if (a.size() == 2) {
        show(zavevu::composeSheet(a[0].toInt(), a[1].toInt()));
        return 0;
    }
    out << "usage: sheetdump [--from DIR] EDITION KEY | --all | --check\n";
    return 2;
}
