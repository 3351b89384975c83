/*
 * Plays a store whose memory is one JSON file. A request to buy is answered at once with whether
 * the product is known, and its outcome follows as a separate message after the dialog. Accepting
 * opens a transaction, saves it and delivers it; the game's "finishTransaction" removes it, and
 * "IAPReady" delivers whatever is still open. Handlers share no object: each loads its own
 * `Receipts`, so a change counts for the others once it is saved.
 */
#include "desktop/services/Store.h"

#include <algorithm>
#include <cstdint>

#include <fmt/core.h>

#include "desktop/services/Dialog.h"
#include "desktop/services/Pictures.h"
#include "engine/app/Director.h"
#include "framework/data/Json.h"
#include "framework/services/Utils.h"

namespace marevane::desktop {

using namespace engine;

namespace {

struct Pack {
    std::string_view id;
    int diamonds;
    const char* price;
};

// Ordered by size, since a pack's position is also the rank of its diamond heap.
constexpr Pack kPacks[] = {
    {"pallamor.marevane.pack01", 500, "$0.99"},
    {"pallamor.marevane.pack02", 2500, "$3.99"},
    {"pallamor.marevane.pack03", 6500, "$7.99"},
};

/// The store's file: "sold" counts all purchases, and "unfinished" maps a transaction id to its
/// "product_id" and "timestamp".
class Receipts {
public:
    Receipts() {
        const Json::Value stored = json::parse(FileUtils::getStringFromFile(path_));
        sold_ = json::asInt(json::member(stored, "sold"));
        // Anything but an object is ignored and leaves the empty object of the initializer, so the
        // other methods can rely on having an object.
        if (const Json::Value& unfinished = json::member(stored, "unfinished"); unfinished.isObject()) {
            unfinished_ = unfinished;
        }
    }

    /// The new transaction's id; empty when it could not be stored.
    std::string open(std::string_view productId) {
        const std::int64_t now = Utils::getWholeTimeStamp();
        // The running count keeps ids apart when two purchases share a timestamp. With 4 sold so
        // far the id ends in "-5". Finishing a transaction does not lower the count.
        const std::string id = fmt::format("desktop-{}-{}", now, ++sold_);
        unfinished_[id]["product_id"] = std::string(productId);
        unfinished_[id]["timestamp"] = std::to_string(now);
        // After a failed save the entry remains in this object alone and is gone with it.
        return save() ? id : "";
    }

    void finish(const std::string& id) {
        // An id that is unknown or already finished changes nothing and writes no file, so
        // finishing twice does no harm.
        if (!unfinished_.isMember(id)) return;
        unfinished_.removeMember(id);
        save();
    }

    // Leaves the transaction open; removing it is up to `finish`.
    void deliver(const std::string& id) const {
        const auto field = [&](const char* key) {
            return json::asString(json::member(unfinished_, id, key));
        };
        reply("productPurchasedCallback", ValueMap{{"product_id", field("product_id")},
                                                   {"transaction_id", id},
                                                   {"timestamp", field("timestamp")}});
    }

    void deliverAll() const {
        // Loops over a copy of the names. A "finishTransaction" that arrives meanwhile works on
        // another `Receipts`, and so does not disturb this one.
        for (const std::string& id : unfinished_.getMemberNames()) deliver(id);
    }

private:
    bool save() const {
        Json::Value document;
        document["sold"] = sold_;
        document["unfinished"] = unfinished_;
        return FileUtils::writeAtomically(path_, json::write(document));
    }

    std::string path_ = Director::getInstance().files().getWritablePath() + "store.json";
    unsigned sold_ = 0;
    Json::Value unfinished_{Json::objectValue};
};

void listProducts(const Value& request) {
    ValueVector products;
    for (const Pack& pack : kPacks) {
        products.emplace_back(ValueMap{{"id", std::string(pack.id)}, {"price", pack.price}});
    }
    answer(request, {{"status", true}, {"products", std::move(products)}});
}

// Serves both a cancelled dialog and a purchase that could not be stored.
void declinePurchase() {
    reply("failedTransactionCallback");
}

void completePurchase(const Pack& pack) {
    Receipts receipts;
    const std::string id = receipts.open(pack.id);
    // The message is built from the entry that `open` has just added to this same object.
    if (!id.empty()) return receipts.deliver(id);
    declinePurchase();
    showNotice("Purchase failed", "The game's folder cannot be written to.");
}

void offerPurchase(const Value& request) {
    // Compares the ids through the projection, and yields the end of the array if none matches.
    const auto* pack = std::ranges::find(kPacks, request["product_id"].asString(), &Pack::id);
    const bool known = pack != std::end(kPacks);
    answer(request, {{"status", known}});
    if (!known) return;

    // The button may hold the plain pointer, because the packs are static and outlive the dialog.
    // The second pack has index 1, which gives a heap with one pair.
    Dialog::show({.name = "purchase",
                  .title = fmt::format("{} diamonds", pack->diamonds),
                  .content = makeDiamondHeap(static_cast<int>(pack - kPacks)),
                  .message = fmt::format(
                      "The price tag says {}, but this store is pretend:\nno money is charged.", pack->price),
                  .buttons = {{"cancel", "Cancel", declinePurchase},
                              {"ok", "Take it", [pack] { completePurchase(*pack); }}}});
}

}  // namespace

MessageHandlers storeHandlers() {
    return {
        {"IAPReady", [](const Value&) { Receipts().deliverAll(); }},
        {"retrieveProducts", listProducts},
        {"buyProduct", offerPurchase},
        {"finishTransaction",
         [](const Value& params) { Receipts().finish(params["transaction_id"].asString()); }},
        // Diamonds are spent, so there is never anything to restore.
        {"restoreProducts",
         [](const Value& request) {
             answer(request, {{"status", true}});
         }},
    };
}

}  // namespace marevane::desktop
