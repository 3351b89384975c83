#pragma once

#include <array>

#include "engine/core/Value.h"
#include "engine/graphics/Label.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/TouchArea.h"
#include "screens/common/CoinStream.h"

namespace marevane {

class CoinUI;

/// Where coins are got: for a rewarded video, or in the store's three packs.
class BankUI : public engine::Node {
public:
    static engine::Ref<BankUI> create() { return engine::make<BankUI>(); }

    bool init() override;
    void update(float seconds) override { diamonds_.update(seconds); }

    void videoCallback();
    void iap1Callback() { buy(1); }
    void iap2Callback() { buy(2); }
    void iap3Callback() { buy(3); }
    void backCallback(engine::Object* sender);

    /// Flies coins that are already credited from their row to the counter. Dropped while an earlier
    /// flight is still launching.
    void animateRewardCoins(int amount);

    // The store's answers.
    void handleBuyResponse(engine::Object* sender, const engine::Value& reply);
    void productPurchased() { restore(); }
    void failedTransaction() { restore(); }
    void transactionWillResume() { restore(); }
    void didRetrieveProducts();

    // The video's.
    void videoRewardCallback();
    void videoFailCallback() { endVideo(); }
    void videoResumeCallback();

private:
    struct Row {
        int coins = 0;
        engine::Ref<engine::Label> amount;
        engine::Ref<engine::Label> price;  ///< Null in the video's row.
        engine::Ref<engine::TouchArea> area;
    };

    void addRow(std::size_t index);
    void buy(std::size_t row);
    /// Disables the back button and the rows. False, with nothing done, while the screen slides.
    bool lock();
    void restore();
    void setControlsEnabled(bool enabled);
    void observe(const char* event, void (BankUI::*handler)());
    void endVideo();

    std::array<Row, 4> rows_;  ///< The video, then the packs.
    engine::Ref<engine::Node> board_;
    engine::Ref<CoinUI> coins_;
    engine::Ref<engine::MenuItem> back_;
    engine::Weak<engine::Node> loading_;
    CoinStream diamonds_{*this};
};

}  // namespace marevane
