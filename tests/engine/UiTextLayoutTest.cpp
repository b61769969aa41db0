// Line breaking: written line breaks, Latin words, CJK characters and the punctuation that
// must not start a line.
#include <gtest/gtest.h>

#include "engine/ui/TextLayout.h"

namespace {

using Lines = std::vector<std::string>;

/// Every character is 10 pixels wide, whatever its script.
int monospace(std::string_view s) {
    int n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n * 10;
}

struct Case {
    const char* text;
    int width;  // 0: no wrapping
    Lines want;
};

void expectLines(const Case& c) {
    EXPECT_EQ(vk::breakLines(c.text, c.width, monospace), c.want) << "\"" << c.text << "\" in " << c.width;
}

TEST(UiTextLayout, WrittenLineBreaksAreOneBreakEachWhicheverWayWritten) {
    for (const Case& c : std::initializer_list<Case>{
             {"one\r\ntwo\r\nthree", 0, {"one", "two", "three"}},
             {"one\r\ntwo", 200, {"one", "two"}},  // wrapping on: still one break, not two
             {"one\ntwo\rthree", 0, {"one", "two", "three"}},
             {"end\r\n", 0, {"end", ""}},
             {"a\r\n\r\nb", 0, {"a", "", "b"}},
             {"", 100, {""}},
         })
        expectLines(c);
    EXPECT_EQ(vk::normaliseLineBreaks("a\r\nb\rc\n"), "a\nb\nc\n");
}

TEST(UiTextLayout, LatinBreaksAfterSpacesAndCutsOnlyWordsTooLongForALine) {
    for (const Case& c : std::initializer_list<Case>{
             {"press the keys to move", 100, {"press the", "keys to", "move"}},
             {"press  the", 50, {"press", "the"}},  // the spaces at a break go
             {"unbreakable words", 50, {"unbre", "akabl", "e", "words"}},
             {"fits exactly", 120, {"fits exactly"}},
             {"shift/RT", 40, {"shif", "t/RT"}},
         })
        expectLines(c);
}

TEST(UiTextLayout, CjkBreaksAnywhereButKeepsClosingPunctuationOffALineStart) {
    for (const Case& c : std::initializer_list<Case>{
             {"你永远出不去你永远", 40, {"你永远出", "不去你", "永远"}},  // no lone last character
             {"一二三四。五六", 40, {"一二三", "四。五六"}},         // "。" would start line two
             {"一二三四、。五", 40, {"一二三", "四、。五"}},        // two in a row go together
             {"一二三四，五", 40, {"一二三", "四，五"}},
             {"一二三「四」五", 40, {"一二三", "「四」五"}},         // "「" never ends a line
             {"一二三四」五", 40, {"一二三", "四」五"}},
             {"左右のキーを押して", 40, {"左右の", "キーを押", "して"}},  // nor does "ー" start one
             {"按E/A與場景交互", 50, {"按E/A與", "場景交互"}},         // Latin runs stay whole
         })
        expectLines(c);
}

TEST(UiTextLayout, CjkNeverLeavesAFinalCharacterAloneOnTheLastLine) {
    for (const Case& c : std::initializer_list<Case>{
             {"天井の灯りがひとつ足りなかった。", 140, {"天井の灯りがひとつ足りな", "かった。"}},  // not "っ" first
             {"天井の灯りがひとつ足りなかった。", 70, {"天井の灯りがひ", "とつ足りな", "かった。"}},
             {"一二三四五六七。", 70, {"一二三四五", "六七。"}},
             {"一二三四五六七", 60, {"一二三四五", "六七"}},
             {"一二三四五六七八", 70, {"一二三四五六", "七八"}},
             {"ab c", 30, {"ab", "c"}},                     // Latin words are left as they are
         })
        expectLines(c);
}

}  // namespace
