// The store's behaviour on its own, in memory: what the save code relies on.
#include <gtest/gtest.h>

#include <climits>

#include "engine/platform/PreferenceStore.h"

namespace wd {
namespace {

// A const store is enough here, so reading writes nothing back: asking for ItemKeyNumber twice,
// once with a default of 7, still leaves HasKey false.
TEST(PreferenceStore, AbsentKeysReadAsTheDefault) {
    const PreferenceStore store = PreferenceStore::OpenInMemory();
    EXPECT_EQ(store.GetInt("ItemKeyNumber"), 0);
    EXPECT_EQ(store.GetInt("ItemKeyNumber", 7), 7);
    EXPECT_EQ(store.GetString("FirstLaunchDate"), "");
    EXPECT_EQ(store.GetString("FirstLaunchDate", "none"), "none");
    EXPECT_FALSE(store.HasKey("ItemKeyNumber"));
}

TEST(PreferenceStore, IntegersAndTextsRoundTripAndOverwrite) {
    PreferenceStore store = PreferenceStore::OpenInMemory();
    EXPECT_TRUE(store.SetInt("ItemKeyNumber", 3));
    // INT_MIN is the lowest value an int holds. It is read back with a default of 1, so a failed
    // lookup could not pass for the stored number.
    EXPECT_TRUE(store.SetInt("Min", INT_MIN));
    EXPECT_TRUE(store.SetString("ParamNeko0", "1,0,0.5,1.2"));
    EXPECT_TRUE(store.SetString("Empty", ""));
    EXPECT_EQ(store.GetInt("ItemKeyNumber"), 3);
    EXPECT_EQ(store.GetInt("Min", 1), INT_MIN);
    EXPECT_EQ(store.GetString("ParamNeko0"), "1,0,0.5,1.2");
    EXPECT_TRUE(store.HasKey("Empty"));
    // A stored empty text is not the same as no entry: the default "x" would come back if the
    // store treated the two alike.
    EXPECT_EQ(store.GetString("Empty", "x"), "");

    store.SetInt("ItemKeyNumber", -1);
    // A key holds one value whatever its type. The text replaces the -1, and Keys below lists
    // ItemKeyNumber once, in sorted order rather than the order of writing.
    store.SetString("ItemKeyNumber", "now a text");
    EXPECT_EQ(store.GetString("ItemKeyNumber"), "now a text");
    EXPECT_EQ(store.Keys(),
              (std::vector<std::string>{"Empty", "ItemKeyNumber", "Min", "ParamNeko0"}));
}

TEST(PreferenceStore, DeleteKeyAndDeleteAll) {
    PreferenceStore store = PreferenceStore::OpenInMemory();
    store.SetInt("GetCount1", 2);
    store.SetInt("GetCount2", 5);
    EXPECT_TRUE(store.DeleteKey("GetCount1"));
    // Deleting a key that was never there counts as success, so a caller need not ask HasKey
    // first.
    EXPECT_TRUE(store.DeleteKey("NeverWritten"));
    EXPECT_FALSE(store.HasKey("GetCount1"));
    EXPECT_EQ(store.GetInt("GetCount1", -3), -3);
    EXPECT_EQ(store.GetInt("GetCount2"), 5);

    EXPECT_TRUE(store.DeleteAll());
    EXPECT_TRUE(store.Keys().empty());
    // Emptying the store leaves it open for use, and the next write starts from nothing.
    store.SetInt("DataVersion", 1);
    EXPECT_EQ(store.Keys(), std::vector<std::string>{"DataVersion"});
}

TEST(PreferenceStore, KeysAndValuesAreDataNotSql) {
    PreferenceStore store = PreferenceStore::OpenInMemory();
    // The last key is given its length of 10 (three letters, the zero byte, six letters), because
    // a string built from the bare literal would stop at the zero byte and hold just "nul".
    const std::string keys[] = {
        "it's \"quoted\"", "x'); DROP TABLE prefs; --",    "ねこ🐱", "", "back\\slash",
        "new\nline",       std::string("nul\0inside", 10),
    };
    for (size_t i = 0; i < std::size(keys); ++i) {
        // Each key gets its own number from 100 up, so two keys confused with each other show as a
        // wrong value, and none equals the default 0.
        store.SetInt(keys[i], static_cast<int>(i) + 100);
    }
    store.SetString("Name", "');DELETE FROM prefs;--ミケ");
    for (size_t i = 0; i < std::size(keys); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(store.HasKey(keys[i]));
        EXPECT_EQ(store.GetInt(keys[i]), static_cast<int>(i) + 100);
    }
    // A key cut short at its zero byte would have been stored under this name.
    EXPECT_FALSE(store.HasKey("nul"));
    EXPECT_EQ(store.GetString("Name"), "');DELETE FROM prefs;--ミケ");
    // Seven keys and Name make eight entries. Fewer would mean that two keys had merged or that
    // one text had run as SQL.
    EXPECT_EQ(store.Keys().size(), std::size(keys) + 1);
}

TEST(PreferenceStore, ReadingAcrossTypes) {
    PreferenceStore store = PreferenceStore::OpenInMemory();
    struct Case {
        const char* text;
        int asInt;  // with default -9
    };
    // A text reads as a number only if the whole of it is a plain decimal that fits an int.
    // 2147483647 is read, 2147483648 is one too many and gives the default, and so does a space, a
    // plus sign or a trailing letter.
    const Case cases[] = {
        {"42", 42},         {"-17", -17}, {"2147483647", INT_MAX},
        {"2147483648", -9}, {"", -9},     {" 5", -9},
        {"5 ", -9},         {"+5", -9},   {"5x", -9},
        {"0x10", -9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        store.SetString("k", c.text);
        EXPECT_EQ(store.GetInt("k", -9), c.asInt);
    }
    store.SetInt("n", -250);
    EXPECT_EQ(store.GetString("n"), "-250");
}

TEST(PreferenceStore, DumpIsSortedKeyValueLines) {
    PreferenceStore store = PreferenceStore::OpenInMemory();
    store.SetString("ParamNeko0", "a=b");
    store.SetInt("DataVersion", 1);
    store.SetInt("CurrentNumberNeko", 3);
    // Its UTF-8 bytes lie above ASCII, so this key sorts after the Latin ones.
    store.SetInt("ねこ", 2);
    EXPECT_EQ(store.DumpLines(), (std::vector<std::string>{"CurrentNumberNeko=3", "DataVersion=1",
                                                           "ParamNeko0=a=b", "ねこ=2"}));
}

TEST(PreferenceStore, MovedStoreKeepsItsData) {
    PreferenceStore first = PreferenceStore::OpenInMemory();
    first.SetInt("HowToState", 1);
    PreferenceStore second = std::move(first);
    EXPECT_EQ(second.GetInt("HowToState"), 1);
    // Assigning over a store drops the old data: each in-memory store is separate, so the new one
    // knows nothing of HowToState.
    second = PreferenceStore::OpenInMemory();
    EXPECT_FALSE(second.HasKey("HowToState"));
}

}  // namespace
}  // namespace wd
