#include "ui/Fonts.h"

#include <gtest/gtest.h>

namespace tarnix {
namespace {

TEST(FontsTest, OnlyWebCopiesOfAFamilyAndStyleHeldInAPlainFileAreSetAside)
{
    const QList<FontFile> files {
        {"Material Icons", "Regular", "/fonts/truetype/MaterialIcons-Regular.ttf"},
        {"Material Icons", "Regular", "/fonts/woff/MaterialIcons-Regular.woff2"},
        {"Material Icons", "Regular", "/fonts/woff/MaterialIcons-Regular.WOFF"},
        // Only on the web: kept.
        {"Web Only", "Regular", "/fonts/woff/WebOnly-Regular.woff2"},
        // A plain file of another style is no copy.
        {"Inter", "Bold", "/fonts/opentype/Inter-Bold.otf"},
        {"Inter", "Regular", "/fonts/woff/Inter-Regular.woff2"},
        {"Inter", "Bold", "/fonts/woff/Inter-Bold.woff"},
        // Nor is one of another family with the same style.
        {"Noto Sans", "Regular", "/fonts/truetype/NotoSans-Regular.ttf"},
    };
    EXPECT_EQ(WebCopies(files),
        QStringList({"/fonts/woff/MaterialIcons-Regular.woff2", "/fonts/woff/MaterialIcons-Regular.WOFF",
            "/fonts/woff/Inter-Bold.woff"}));
    EXPECT_EQ(WebCopies({}), QStringList());
}

} // namespace
} // namespace tarnix
