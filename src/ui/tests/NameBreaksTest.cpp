#include "ui/NameBreaks.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace tarnix {
namespace {

TEST(NameBreaksTest, ANameBreaksOnlyBetweenItsWords)
{
    // Each name with its two lines, split by "|", at every place where it may break.
    const struct {
        QString name;
        QStringList lines;
    } cases[] = {
        {QStringLiteral("M・カニーダ"), {QStringLiteral("M・|カニーダ")}},
        {QStringLiteral("ジャン＝ピエール・ルロワ"),
            {QStringLiteral("ジャン＝|ピエール・ルロワ"), QStringLiteral("ジャン＝ピエール・|ルロワ")}},
        {QStringLiteral("ジャン゠ピエール"), {QStringLiteral("ジャン゠|ピエール")}},
        {QStringLiteral("ｱﾙﾍﾞﾗｴｽ･ﾛﾍﾟｽ"), {QStringLiteral("ｱﾙﾍﾞﾗｴｽ･|ﾛﾍﾟｽ")}},
        {QStringLiteral("チュクウマ"), {}},
        {QStringLiteral("山田太郎"), {}},
        {QStringLiteral("山田 太郎"), {QStringLiteral("山田|太郎")}},
        {QStringLiteral("山田\u3000太郎"), {QStringLiteral("山田|太郎")}},
        {QStringLiteral("M・ カニーダ"), {QStringLiteral("M・|カニーダ")}},
        {"Chukwuma", {}},
        {"J. Ward-Prowse", {"J.|Ward-Prowse", "J. Ward-|Prowse"}},
        {"Ana de la  Cruz", {"Ana|de la  Cruz", "Ana de|la  Cruz", "Ana de la|Cruz"}},
        {"Jean=Paul", {"Jean=|Paul"}},
        // Spaces at either end, and a hyphen or a dot with no word on one side, end no line.
        {" Li Wei ", {" Li|Wei "}},
        {"U-21 -Ito Ito-", {"U-21|-Ito Ito-", "U-21 -Ito|Ito-"}},
        {QStringLiteral("・イト・"), {}},
    };
    for (const auto& [name, lines] : cases) {
        QStringList written;
        for (const NameBreak& at : NameBreaks(name)) {
            written.append(name.left(at.end) + '|' + name.mid(at.start));
        }
        EXPECT_EQ(written, lines) << name.toStdString();
    }
}

} // namespace
} // namespace tarnix
