#pragma once

#include <any>
#include <map>
#include <set>
#include <string>

#include "engine/core/Value.h"
#include "engine/scene/Scene.h"
#include "framework/platform/NativeAlert.h"

namespace marevane {

class GameManager;
class UIManager;

/// The one layer of the one scene. It holds the long-lived managers, steps the physics, answers the back
/// key and credits what the store sells.
class MainScene : public engine::Node {
public:
    struct IapItem {
        int coins = 0;
        std::string price = "--";  ///< As the store writes it, once the store has answered.
    };
    /// By product id, which puts the smallest pack first.
    using Products = std::map<std::string, IapItem>;

    static constexpr const char* kSmallPack = "pallamor.marevane.pack01";
    static constexpr const char* kMediumPack = "pallamor.marevane.pack02";
    static constexpr const char* kLargePack = "pallamor.marevane.pack03";

    static constexpr const char* DID_RETRIEVE_IAP_PRODUCTS = "didRetrieveIAPProducts";

    static engine::Ref<engine::Scene> createScene();
    static engine::Ref<MainScene> create() { return engine::make<MainScene>(); }
    /// Null while there is none.
    static MainScene* getInstance() { return shared_instance.get(); }

    bool init() override;
    void update(float seconds) override;

    /// The answer of the quit dialog that the back key opened.
    void callback(int tag, NativeAlert::ButtonType button);

    const Products& getProducts() const { return products_; }
    /// Asks the store for the prices.
    void retrieveProducts();
    void handleProductsRetrieved(engine::Object* sender, const engine::Value& reply);
    void productPurchased(const std::any& report);

private:
    void addManagers();
    void openStore();
    void finishSavedPurchases();
    void goBack();

    static inline engine::Weak<MainScene> shared_instance;

    Products products_;
    std::set<std::string> unfinished_;  ///< Transactions whose coins are not yet on disk.
    engine::Weak<UIManager> flow_;
    engine::Weak<GameManager> race_;
};

}  // namespace marevane
