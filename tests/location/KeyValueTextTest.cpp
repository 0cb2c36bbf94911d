/*
 * Pins how keys are looked up in text made of key=value lines: a key counts only between a newline
 * and the first equals sign after it, and its earliest line wins.
 */
#include <gtest/gtest.h>

#include "location/KeyValueText.h"

namespace taltrove {
namespace {

TEST(KeyValueText, FindsEachKeyAsItsFirstLineGivesIt) {
    KeyValueText store;
    store.assign(
        "x=before the first line\nQdItem1=a\nQdItem10=b=c\nQdItem1=again\nno sign\nempty=\n=blank key\nlast=d");
    // Newlines are counted, so the opening line, which has none before it, is left out of both the
    // count and the search.
    EXPECT_EQ(store.lineCount(), 7);
    const std::pair<const char*, std::optional<std::string_view>> cases[] = {
        {"QdItem1", "a"},
        {"QdItem10", "b=c"},
        {"empty", ""},
        {"", "blank key"},
        {"last", "d"},
        {"x", {}},
        {"QdItem", {}},
        {"QdItem10=b", {}},
        {"no sign", {}},
        {"QdItem100", {}},
        {"last=d", {}},
        {"\nlast", {}},
        {"QdItem1\nQdItem10", {}},
    };
    for (const auto& [key, value] : cases) EXPECT_EQ(store.find(key), value) << key;

    store.assign("\n");  // as the writer starts
    // The value is cut at its newline, so it cannot bring in a key of its own.
    store.append("QdItem2", "e\nforged=f");
    EXPECT_EQ(store.find("QdItem2"), "e");
    store.append("QdItem3", "g");
    EXPECT_EQ(store.find("QdItem3"), "g");
    EXPECT_EQ(store.find("forged"), std::nullopt);
    EXPECT_EQ(store.lineCount(), 3);

    store.assign("");
    EXPECT_EQ(store.find(""), std::nullopt);
    EXPECT_EQ(store.lineCount(), 0);
}

}  // namespace
}  // namespace taltrove
