// The main layer's dealings with the store: prices and purchases.

#include "engine/app/Director.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "framework/data/GameSaveData.h"
#include "framework/platform/EventNames.h"
#include "framework/platform/KorvaFWHelper.h"
#include "screens/app/MainScene.h"
#include "screens/flow/UIManager.h"

namespace marevane {

using namespace engine;

namespace {

constexpr const char* kRetryTimer = "finishPurchases";
constexpr float kRetrySeconds = 5;

}  // namespace

void MainScene::openStore() {
    // The rows must exist before the store answers, because the reply fills in prices only for ids
    // already listed.
    products_[kSmallPack].coins = 500;
    products_[kMediumPack].coins = 2500;
    products_[kLargePack].coins = 6500;
    // Registered before IAPReady(), so that a purchase delivered right after it finds its handler.
    NotificationCenter::getInstance().addObserver(
        this, events::kProductPurchased, [this](const std::any& report) { productPurchased(report); });
    KorvaFWHelper::IAPReady();
    retrieveProducts();
}

void MainScene::retrieveProducts() {
    KorvaFWHelper::retrieveProducts(
        [this](Object* sender, const Value& reply) { handleProductsRetrieved(sender, reply); }, this);
}

void MainScene::handleProductsRetrieved(Object* /*sender*/, const Value& reply) {
    logInfo("handling prductsretrieved");
    if (!reply.isMap()) return;
    logInfo("valueMap: {}", reply.getDescription());
    if (!reply["status"].asBool()) return;

    logInfo("the store has sent its prices");
    for (const Value& product : reply["products"].asValueVector()) {
        // A product the game does not know is skipped; a known one missing from the reply keeps
        // its earlier price.
        const auto row = products_.find(product["id"].asString());
        if (row != products_.end()) row->second.price = product["price"].asString();
    }
    // Carries no data: listeners read the new prices through getProducts().
    NotificationCenter::getInstance().post(DID_RETRIEVE_IAP_PRODUCTS);
}

void MainScene::productPurchased(const std::any& report) {
    // The pointer form of any_cast gives null for another type instead of throwing.
    const auto* fields = std::any_cast<ValueMap>(&report);
    if (!fields) return;
    const Value purchase(*fields);
    const std::string transactionId = purchase["transaction_id"].asString();

    const auto row = products_.find(purchase["product_id"].asString());
    // Nothing can be credited for an unknown product, so it is finished at once and the store
    // stops sending it.
    if (row == products_.end() || row->second.coins == 0) {
        KorvaFWHelper::finishTransaction(transactionId);
    } else {
        // The store delivers a purchase again until it hears that it is finished.
        if (!GameSaveData::getInstance().isPurchaseCredited(transactionId)) {
            const int coins = row->second.coins;
            // The transaction id is recorded along with the coins; a repeated delivery is
            // recognised by it and adds nothing.
            GameSaveData::getInstance().addCoins(coins, false, transactionId, purchase["timestamp"].asInt());
            flow_->animateRewardCoins(coins);
        }
        // Done for a repeated delivery too, since the store is still waiting for its finish. The
        // set keeps one entry however often the id arrives.
        unfinished_.insert(transactionId);
        finishSavedPurchases();
    }
    NotificationCenter::getInstance().post(events::kDidFinishProductPurchase, report);
}

// Finishes purchases only after a successful save. In the other order, a process that died in
// between would lose coins already paid for, with no further delivery to restore them.
void MainScene::finishSavedPurchases() {
    Scheduler& scheduler = Director::getInstance().scheduler();
    if (!GameSaveData::getInstance().save(true)) {
        // Tries again every 5 seconds; purchases that arrive meanwhile join the same set and are
        // finished by the first save that succeeds.
        scheduler.schedule(this, kRetryTimer, kRetrySeconds, [this](float) { finishSavedPurchases(); });
        return;
    }
    scheduler.unschedule(this, kRetryTimer);
    for (const std::string& transactionId : unfinished_) KorvaFWHelper::finishTransaction(transactionId);
    unfinished_.clear();
}

}  // namespace marevane
