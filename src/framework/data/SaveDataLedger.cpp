// The coin transactions that the backend has yet to book.

#include <algorithm>
#include <limits>

#include "framework/data/Json.h"
#include "framework/data/SaveData.h"
#include "framework/platform/NativeUtils.h"

namespace marevane {
namespace {

constexpr const char* kPending = "pendingTransactions";
constexpr const char* kRecordingDevice = "transactionsDevId";
constexpr const char* kLastId = "lastTransactionId";
constexpr const char* kId = "id_transaction";
constexpr const char* kProviderId = "id_provider_transaction";
constexpr const char* kPurchases = "recentPurchases";
// Differs from 0, which is a usable last number: after 0 the next transaction becomes 1.
constexpr int kNoLastId = -1;
constexpr unsigned kRememberedPurchases = 100;

/// Below 1 while the transaction is unnumbered.
int idOf(const Json::Value& transaction) {
    return json::asInt(json::member(transaction, kId));
}

}  // namespace

int SaveData::getLastTransactionId() const {
    return json::asInt(saveData_[kLastId], kNoLastId);
}

void SaveData::setLastTransactionId(int id) {
    saveData_[kLastId] = id;
}

void SaveData::addPendingTransaction(const std::string& providerId, double amount, std::int64_t timestamp) {
    // Comes before the append, or the new transaction would be deleted along with those of another
    // device.
    checkTransactionsDeviceValidityAndDeleteIfNeeded();
    Json::Value& transaction = json::arrayAt(saveData_, kPending).append(Json::objectValue);
    transaction[kProviderId] = providerId;
    transaction["amount"] = amount;
    transaction["timestamp"] = timestamp;
    updatePendingTransactionsIdsIfNeeded();
    // Without a provider id there is nothing to recognise a repeated delivery by.
    if (providerId.empty()) return;

    Json::Value& purchases = json::arrayAt(saveData_, kPurchases);
    purchases.append(providerId);
    // The 101st id pushes out the one at index 0, the oldest.
    if (Json::Value oldest; purchases.size() > kRememberedPurchases) purchases.removeIndex(0, &oldest);
}

bool SaveData::isPurchaseCredited(const std::string& providerId) {
    const Json::Value pending = getPendingTransactions();
    const Json::Value& recent = json::elements(json::member(saveData_, kPurchases));
    const auto isIt = [&](const Json::Value& id) { return json::asString(id) == providerId; };
    const auto carriesIt = [&](const Json::Value& entry) { return isIt(json::member(entry, kProviderId)); };
    // Pending entries are searched as well, since a purchase can outlast its place among the 100
    // remembered ids. An empty id is refused first, or it would match any transaction stored
    // without one.
    return !providerId.empty() && (std::any_of(recent.begin(), recent.end(), isIt) ||
                                   std::any_of(pending.begin(), pending.end(), carriesIt));
}

Json::Value SaveData::getPendingTransactions() {
    checkTransactionsDeviceValidityAndDeleteIfNeeded();
    return json::elements(json::member(saveData_, kPending));
}

void SaveData::updatePendingTransactionsIdsIfNeeded() {
    int last = getLastTransactionId();
    // The has test keeps arrayAt from creating an empty list. While the last number is -1,
    // transactions stay unnumbered.
    if (last >= 0 && json::has(saveData_, kPending)) {
        for (Json::Value& transaction : json::arrayAt(saveData_, kPending)) {
            // One more step would overflow, so the remaining transactions stay unnumbered.
            if (last == std::numeric_limits<int>::max()) break;
            // With 7 as the last number, two unnumbered transactions become 8 and 9, and 9 is
            // stored. Entries that are no objects are passed over because indexing them could
            // throw.
            if (transaction.isObject() && idOf(transaction) < 1) transaction[kId] = ++last;
        }
        setLastTransactionId(last);
    }
    // Runs even when no numbers could be given, so that waiting transactions are tied to this
    // device. A device already recorded is kept.
    if (json::asString(json::member(saveData_, kRecordingDevice)).empty()) {
        saveData_[kRecordingDevice] = NativeUtils::getPersistentId();
    }
}

void SaveData::deletePendingTransactionUpToId(int id) {
    Json::Value unbooked(Json::arrayValue);
    for (const Json::Value& transaction : json::elements(json::member(saveData_, kPending))) {
        const int number = idOf(transaction);
        // With id 8, transactions 7 and 8 go, while 9 and the unnumbered ones stay in their order.
        // The last number is left alone, so numbers are not given out twice.
        if (number < 1 || number > id) unbooked.append(transaction);
    }
    saveData_[kPending] = std::move(unbooked);
}

void SaveData::deleteAllPendingTransactions() {
    saveData_[kPending] = Json::arrayValue;
}

void SaveData::checkTransactionsDeviceValidityAndDeleteIfNeeded() {
    const std::string stored = json::asString(json::member(saveData_, kRecordingDevice));
    const std::string current = NativeUtils::getPersistentId();
    // If either id is empty the devices cannot be told apart, and nothing is dropped.
    if (stored.empty() || current.empty() || stored == current) return;
    deleteAllPendingTransactions();
    // Without this the next check would find the same mismatch and empty the list again.
    saveData_[kRecordingDevice] = current;
    // New transactions then wait unnumbered until a last number is set again. The remembered
    // purchases are kept.
    setLastTransactionId(kNoLastId);
}

}  // namespace marevane
