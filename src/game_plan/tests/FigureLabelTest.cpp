#include "game_plan/FigureLabel.h"
#include "game_plan/FigureLabelPlacer.h"

#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace tarnix {
namespace {

/// One run of the label as Qt's rich text draws it.
struct Fragment {
    QString text;
    QColor colour;
    bool bold = false;

    bool operator==(const Fragment&) const = default;
};

void PrintTo(const Fragment& run, std::ostream* out)
{
    *out << '"' << run.text.toStdString() << "\" " << run.colour.name(QColor::HexArgb).toStdString()
         << (run.bold ? " bold" : "");
}

std::vector<Fragment> Fragments(const QString& label)
{
    QTextDocument document;
    document.setHtml(label);
    std::vector<Fragment> runs;
    for (auto fragment = document.begin().begin(); !fragment.atEnd(); ++fragment) {
        const QTextCharFormat format = fragment.fragment().charFormat();
        const QColor colour = format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : QColor();
        runs.push_back({fragment.fragment().text(), colour, format.fontWeight() >= QFont::Bold});
    }
    return runs;
}

TEST(FigureLabel, TheWholeNameThenATagInRedBoldAndNothingReadAsMarkup)
{
    const QColor red(255, 0, 0);
    const QColor white(255, 255, 255);
    const struct {
        QString name;
        QString tag;
        QString nameColour;
        std::vector<Fragment> runs;
    } cases[] = {
        // The game plan's label: the name in white, the position behind it.
        {"M. Carlsson", "CF", "WHITE", {{"M. Carlsson", white, false}, {" ", {}, false}, {"CF", red, true}}},
        // The squad's: the name in the label's own colour, the overall behind it.
        {"B. Cifuentes", "87", {}, {{"B. Cifuentes ", {}, false}, {"87", red, true}}},
        {"Maximilian Oberhausener", "52", {}, {{"Maximilian Oberhausener ", {}, false}, {"52", red, true}}},
        {"<b>A</b> & <i>", "<i>", {}, {{"<b>A</b> & <i> ", {}, false}, {"<i>", red, true}}},
        // A slot whose position code names no position keeps an empty tag.
        {"N. Owen", "", "WHITE", {{"N. Owen", white, false}, {" ", {}, false}}},
    };
    for (const auto& [name, tag, nameColour, runs] : cases) {
        EXPECT_EQ(Fragments(FigureLabel(name, tag, nameColour)), runs) << name.toStdString();
    }
    EXPECT_EQ(FigureLabel("M. Carlsson", "CF", "WHITE"),
        R"(<span style="color:#ffffffff">M. Carlsson</span> <span style="color:#ffff0000"><b>CF</b></span>)");
}

TEST(FigureLabel, OnTwoLinesTheNameBreaksOnlyBetweenItsWordsAndTheTagStaysRedBold)
{
    QFont font("Inter");
    font.setPixelSize(10);
    // Each label with the lines that a reader takes for whole words: the name over the tag where the name is no wider
    // than the narrowest lines and the tag together, else the narrowest lines.
    const struct {
        QString name;
        QString tag;
        QString nameColour;
        QStringList shown;
    } cases[] = {
        {QStringLiteral("M・カニーダ"), "CB", "WHITE", {QStringLiteral("M・カニーダ\nCB")}},
        {QStringLiteral("G・ティアム"), "CB", "WHITE", {QStringLiteral("G・ティアム\nCB")}},
        {QStringLiteral("ジャン＝ピエール・ルロワ"), "CF", {}, {QStringLiteral("ジャン＝ピエール・\nルロワ CF")}},
        {QStringLiteral("チュクウマ"), "GK", "WHITE", {QStringLiteral("チュクウマ\nGK")}},
        {QStringLiteral("山田 太郎"), "87", {}, {QStringLiteral("山田 太郎\n87")}},
        {"Maximilian Oberhausener", "52", {}, {"Maximilian\nOberhausener 52"}},
        {"J. Ward-Prowse", "DMF", "WHITE", {"J. Ward-Prowse\nDMF"}},
        {"<b>A</b> & <i>", "<i>", {}, {"<b>A</b>\n& <i> <i>", "<b>A</b> &\n<i> <i>"}},
    };
    for (const auto& [name, tag, nameColour, shown] : cases) {
        const QString label = FigureLabelPlacer::TwoLines(FigureLabel(name, tag, nameColour), font);
        QTextDocument document;
        document.setHtml(label);
        EXPECT_TRUE(shown.contains(document.toPlainText())) << document.toPlainText().toStdString();
        const std::vector<Fragment> runs = Fragments(label);
        ASSERT_FALSE(runs.empty());
        EXPECT_EQ(runs.back(), (Fragment {tag, QColor(255, 0, 0), true})) << name.toStdString();
    }
}

} // namespace
} // namespace tarnix
