#pragma once

#include <cstdint>
#include <string>

#include <json/value.h>

#include "engine/core/Object.h"

namespace marevane {

enum class DisplayMode { Full = 0, Abbreviated = 1 };
enum class UnitsMode { Short = 0, Long = 1 };

/// The save store, less what is particular to this game: four JSON documents, their defaults and their
/// loading, the settings, the account's data and the coin transactions that the backend has yet to book.
/// Changes stay in memory until a save. Engine thread only.
class SaveData : public engine::Object {
public:
    bool setUp(bool fromFile);
    virtual bool initWithDefaultValues();
    virtual bool initWithDefaultValuesForVersionOutdated() { return initWithDefaultValues(); }
    /// A main file that is damaged, altered or needs a newer app is set aside, and the defaults apply.
    virtual void loadDataFromFile();
    /// The four default documents, under "_progressData", "_saveData", "_localData" and "_cacheData".
    virtual Json::Value getDefaultData() const;

    // Hooks for a game that derives values from its documents or migrates them.
    virtual void recalcDerivedData() {}
    virtual void appDidUpdate(const std::string& /*oldVersion*/) {}

    /// Whether that progress needs a newer app than this one.
    static bool isLocalVersionOutdatedForProgress(const Json::Value& progress);
    /// Stamps progress written by an older app with this app's version.
    void checkUpdate();

    // The progress as the backend wants it.
    virtual std::string getProgressDataLevel() const = 0;
    virtual std::string getProgressDataPoints() const = 0;
    virtual std::string getProgressDataCoins() const = 0;
    virtual std::string getProgressDataCustomField1() const = 0;
    virtual std::string getProgressDataCustomField2() const = 0;
    virtual std::string getProgressDataCustomField3() const = 0;
    virtual std::string getProgressDataCustomField4() const = 0;
    virtual std::string getProgressDataCustomField5() const = 0;
    std::string getProgressDataJson() const;
    virtual void updateCoinsForServerUpdate(long long coins) = 0;

    std::string getVersion() const;
    /// Seconds of play.
    double getTotalTime() const;
    void addTotalTime(double seconds);
    std::string getDescription() const;

    bool getSfxStatus() const;
    void setSfxStatus(bool on);
    bool getMusicStatus() const;
    void setMusicStatus(bool on);
    DisplayMode getNumbersDisplayMode() const;
    void setNumbersDisplayMode(DisplayMode mode);
    UnitsMode getNumbersUnitsMode() const;
    void setNumbersUnitsMode(UnitsMode mode);
    std::string getLanguage() const;
    void setLanguage(const std::string& code);
    bool getRemoteSyncStatus() const;
    void setRemoteSyncStatus(bool on);

    /// Empty while not logged in.
    std::string getUserLoginID() const;
    void setUserLoginID(const std::string& id);
    std::string getUserFBID() const;
    std::string getUserLoginType() const;
    std::string getGameSyncTimestamp() const;
    virtual void setGameSyncTimestamp(const std::string& timestamp);

    /// Any member of the account data. The accessors below name those that the backend fills.
    Json::Value getCustomJsonData(const std::string& key) const;
    void setCustomJsonData(const std::string& key, const Json::Value& value);
    Json::Value getLoginData() const;
    void setLoginData(const Json::Value& data);
    Json::Value getDeviceData() const;
    void setDeviceData(const Json::Value& data);
    Json::Value getFriendsDataForSurpassCheck() const;
    void setFriendsDataForSurpassCheck(const Json::Value& friends);
    Json::Value getLeaderboardData() const;
    void setLeaderboardData(const Json::Value& data);
    Json::Value getLeaderboardUsers() const;
    void setLeaderboardUsers(const Json::Value& users);
    /// The player's own entry goes before the first friend with fewer points. Null while not logged in,
    /// and in place of an empty list.
    Json::Value getFriendsData(bool includeMe) const;
    void setFriendsData(const Json::Value& friends);

    /// The highest transaction number in use; -1 until the backend has reported one.
    int getLastTransactionId() const;
    void setLastTransactionId(int id);
    void addPendingTransaction(const std::string& providerId, double amount, std::int64_t timestamp);
    Json::Value getPendingTransactions();
    /// Also once the backend has booked it: the store may deliver a purchase again later than that.
    bool isPurchaseCredited(const std::string& providerId);
    /// Numbers the unnumbered transactions, once the backend's last number is known.
    void updatePendingTransactionsIdsIfNeeded();
    void deletePendingTransactionUpToId(int id);
    void deleteAllPendingTransactions();
    /// Drops transactions that came from another device with a restored backup.
    void checkTransactionsDeviceValidityAndDeleteIfNeeded();

protected:
    static constexpr const char* kMainFile = "saveData";
    static constexpr const char* kLocalFile = "localData";

    /// A document that is no object becomes null.
    void setDocuments(Json::Value progress, Json::Value save, Json::Value local, Json::Value cache);
    virtual void setProgress(Json::Value progress);
    /// The progress as it is saved and sent.
    virtual Json::Value getProgress() const { return progressData_; }
    /// What the main file holds.
    Json::Value getMainDocument() const;

    // Each is an object or null, so writing a member never throws.
    Json::Value saveData_;      ///< Travels with the account.
    Json::Value progressData_;  ///< Also sent to the backend.
    Json::Value localData_;     ///< Stays on the device, outside its backups.
    Json::Value cacheData_;     ///< Never saved.

private:
    Json::Value getOwnFriendEntry() const;
};

}  // namespace marevane
