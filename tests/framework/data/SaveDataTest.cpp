/*
 * Writes save files by hand and checks what is loaded from them, then how the loaded data behaves.
 * Files present before the first data() call are picked up by it, later ones by init(). A save
 * that cannot be used is set aside under a numbered name and replaced by defaults, whereas single
 * members of the wrong type are just treated as absent. The remaining tests follow pending
 * transactions from numbering to removal, and the ordering of friends.
 */
#include "framework/data/SaveFixture.h"
#include "framework/data/SaveHelper.h"
#include "framework/platform/NativeUtils.h"

namespace marevane::test {
namespace {

using testing::ElementsAre;

class SaveDataTest : public SaveFixture {
protected:
    // Adds the matching hash, so the loader gets as far as the contents. write() stores the bytes
    // as they are and can produce files that fail earlier.
    static void store(const char* name, const std::string& document) {
        ASSERT_TRUE(
            SaveHelper::saveHashedJsonValueToFile(json::parse(document), name, FileLocation::Writable));
    }
};

TEST_F(SaveDataTest, StartsFromTheDefaults) {
    EXPECT_EQ(data().getProgressDataJson(),
              R"({"minVersion":"0","user":{"coins":50,"cups":100,"level":1,"score":0},"version":"1.0"})"
              "\n");
    EXPECT_FALSE(data().getRemoteSyncStatus());
    EXPECT_TRUE(data().getTutorialCreation() && data().getTutorialMPGameOver());
    // -1 means that the backend's last id is not known yet.
    EXPECT_EQ(data().getLastTransactionId(), -1);
    EXPECT_EQ(read("saveData.refused-1"), "");
}

TEST_F(SaveDataTest, KeepsEveryRefusedFileAndStartsAfresh) {
    // The first five are not valid hashed documents. The last three carry a correct hash but have
    // the wrong shape, or need an app newer than 1.0.
    const std::function<void()> faults[] = {
        [&] { write("saveData", "\xFF\xFE not JSON"); },
        [&] { write("saveData", "[1,2]"); },
        [&] { write("saveData", R"({"data":{"a":1},"hash":[]})"); },
        [&] { write("saveData", R"({"data":"{\"progressData\":{}}","hash":"00"})"); },
        [&] { write("saveData", std::string(5000, '[')); },
        [&] { store("saveData", "[1,2]"); },
        [&] { store("saveData", R"({"progressData":7})"); },
        [&] { store("saveData", R"({"progressData":{"minVersion":"9.0","user":{"coins":999}}})"); },
    };
    std::vector<std::string> refused;
    for (const auto& fault : faults) {
        // Music is switched off here, yet reads as on afterwards: refusing the save also gives up
        // the local settings.
        store("localData", R"({"musicStatus":false})");
        fault();
        // Read before init() replaces the file, to have the exact bytes for the comparison at the
        // end.
        refused.push_back(read("saveData"));
        data().init();
        EXPECT_EQ(data().getCoins(), 50);
        EXPECT_TRUE(data().getMusicStatus());
        ASSERT_TRUE(data().save(true));
    }
    // Numbering starts at 1 and goes up with each refusal, so no kept file overwrites an earlier
    // one.
    for (std::size_t i = 0; i < refused.size(); ++i) {
        EXPECT_EQ(read("saveData.refused-" + std::to_string(i + 1)), refused[i]);
    }
}

TEST_F(SaveDataTest, ReadsMembersOfTheWrongTypeAsAbsentAndWritesOverThem) {
    store("saveData",
          R"({"progressData":{"user":[1],"Tarvels":"x","version":{},"totalTime":"y","day_score":[]},
        "saveData":{"lastTransactionId":"z","pendingTransactions":5,"userLoginData":3,"top_today":[],
                    "userFriendsData":{"a":1},"id_login":"1"}})");
    store("localData", R"({"musicStatus":"no","tutorial":4})");
    EXPECT_EQ(data().getLastTransactionId(), -1);
    EXPECT_TRUE(data().getMusicStatus());
    EXPECT_FALSE(data().getTutorialSP());
    EXPECT_TRUE(data().getTopToday().isNull());
    // The friends are unreadable, so the single entry is the player, whose id "1" was valid.
    EXPECT_EQ(data().getFriendsData(true, LdbType::Points).size(), 1u);

    data().addCoins(5);
    data().addRover({});
    data().addTotalTime(1);
    data().setTutorialSP(true);
    // The unreadable user gives 0 coins, not the default 50, so 5 is the whole balance.
    EXPECT_EQ(data().getCoins(), 5);
    EXPECT_EQ(data().getTarvels().size(), 1u);
    EXPECT_EQ(data().getPendingTransactions().size(), 1u);
}

TEST_F(SaveDataTest, StaysReadableWithTheDeepestAnswerCached) {
    Json::Value deepest;
    // Wraps the array once more until the parser returns null, which leaves in deepest the last
    // depth it accepted.
    for (std::string text = "[]"; !json::parse(text).isNull(); text = "[" + text + "]")
        deepest = json::parse(text);
    data().setUsersLevel(deepest);
    // The save file nests this value in further objects, so reading it back needs a greater depth
    // than parsing an answer does. Otherwise a cached answer could make the whole save unreadable.
    data().save(true);
    data().init();
    EXPECT_EQ(data().getUsersLevel(), deepest);
    EXPECT_EQ(read("saveData.refused-1"), "");
}

TEST_F(SaveDataTest, StampsOnlyOlderProgressWithTheAppsVersion) {
    // Version 1.2 is newer than the app's 1.0, so the progress stays untouched.
    store("saveData", R"({"progressData":{"version":"1.2"}})");
    EXPECT_EQ(data().getProgressDataJson(), "{\"version\":\"1.2\"}\n");
    EXPECT_TRUE(data().getSfxStatus());  // There is no local file.
    EXPECT_FALSE(data().getTutorialCreation());

    // Versions are compared part by part: 10 is more than 2, although "1.10" sorts before "1.2" as
    // text. The progress is now the older one and gets stamped.
    device->appVersion = "1.10";
    data().init();
    EXPECT_EQ(data().getProgressDataJson(), "{\"minVersion\":\"0\",\"version\":\"1.10\"}\n");
}

TEST_F(SaveDataTest, NumbersTransactionsOnceTheBackendsLastIdIsKnown) {
    const auto ids = [] { return column(data().getPendingTransactions(), "id_transaction"); };
    for (int i = 0; i < 3; ++i) data().addPendingTransaction("", 1, 1000);
    // Entries without a number cannot be confirmed by an id, so all three stay.
    data().deletePendingTransactionUpToId(41);
    EXPECT_THAT(ids(), ElementsAre("", "", ""));

    data().setLastTransactionId(41);
    // Counts on from 41 to give 42, 43 and 44. The deletion up to 43 then leaves 44, and the next
    // entry becomes 45.
    data().updatePendingTransactionsIdsIfNeeded();
    data().deletePendingTransactionUpToId(43);
    data().addPendingTransaction("", 1, 1000);
    EXPECT_THAT(ids(), ElementsAre("44", "45"));
    EXPECT_EQ(data().getLastTransactionId(), 45);
}

TEST_F(SaveDataTest, DropsTransactionsOfAnotherDevice) {
    data().setLastTransactionId(3);
    data().addCoins(10);
    // An empty id says nothing about the device, so the transactions are kept.
    device->persistentId = "";
    EXPECT_EQ(data().getPendingTransactions().size(), 1u);

    // A different id empties the list and forgets the last number, since both belong to the former
    // device. The new id is stored in lower case, but just its ASCII letters change.
    device->persistentId = "OTHER-É1";
    EXPECT_EQ(data().getPendingTransactions(), Json::Value(Json::arrayValue));
    EXPECT_EQ(data().getLastTransactionId(), -1);
    EXPECT_EQ(data().getCustomJsonData("transactionsDevId"), "other-É1");
}

TEST_F(SaveDataTest, PlacesThePlayerAmongTheFriends) {
    data().setFriendsData(json::parse(R"([{"id":"a","points":"300","level":"9"},
        {"id":"b","points":"120","level":"80"}, {"id":"c","points":"120","level":"700"}])"));
    // The player has no login id yet and cannot be placed among the friends.
    EXPECT_TRUE(data().getFriendsData(true, LdbType::Level).isNull());

    data().setUserLoginID("me");
    data().setBest(100);
    data().setCups(120);
    // All three with 120 points tie. Friends keep the order they came in, and the player goes
    // behind them.
    EXPECT_THAT(column(data().getFriendsData(true), "id"), ElementsAre("a", "b", "c", "me"));
    EXPECT_EQ(data().getFriendsData(true)[3]["points"], "120.000000");
    data().setCups(500);
    EXPECT_THAT(column(data().getFriendsData(true), "id"), ElementsAre("me", "a", "b", "c"));
    // Levels arrive as text but are ordered by value: 700, 100, 80, 9. As text, "9" would come
    // first.
    EXPECT_THAT(column(data().getFriendsData(true, LdbType::Level), "id"), ElementsAre("c", "me", "b", "a"));
    EXPECT_THAT(column(data().getFriendsData(false, LdbType::Points), "id"), ElementsAre("a", "b", "c"));
}

// Without the Java side the cache path falls back to the writable path, the id is empty and the
// write reports failure instead of crashing.
TEST(NativeUtilsTest, FallsBackWithoutTheJavaClass) {
    const TestEngine game;
    const std::string& writable = game.director.files().getWritablePath();
    EXPECT_EQ(NativeUtils::getCachePath(), writable);
    EXPECT_EQ(NativeUtils::getPersistentId(), "");
    EXPECT_FALSE(NativeUtils::safeWriteToFile("text", writable + "file"));
}

}  // namespace
}  // namespace marevane::test
