#pragma once

#include "engine/graphics/Label.h"
#include "engine/ui/MenuItem.h"
#include "screens/counters/ShownProgress.h"

namespace marevane {

/// The coins that each arriving diamond adds while the counter is `missing` short of the saved coins.
/// A loss is counted down instead, so it comes back unchanged.
int coinsPerDiamond(int missing, bool inBank);

/// The coin counter, anchored at its right edge.
class CoinUI : public engine::MenuItem {
public:
    enum class CoinType { MenuButton = 0, GameIcon = 1 };

    /// Without `loadFromSave` it starts from the coins last shown and follows arriving diamonds.
    static engine::Ref<CoinUI> create(engine::MenuCallback onTap, bool loadFromSave, CoinType type);

    CoinUI(engine::MenuCallback onTap, bool loadFromSave, CoinType type);
    bool init() override;

    /// Shows the saved coins at once and stops following arrivals.
    void setCoins();
    /// The saved coins have changed: counts down to them, or follows arriving diamonds up to them.
    void update(engine::Object* sender);
    void update(float seconds) override;
    void coinAddCallback();

    void setMenuButton(bool loadFromSave);
    void setGameIcon(bool loadFromSave);

private:
    void setForm(CoinType type, bool loadFromSave);
    void followArrivals();
    void showCoins(int coins);

    int& coins_ = ShownProgress::getInstance().coins;
    bool loadFromSave_;
    CoinType type_;
    int step_ = 0;  ///< Negative while counting down.
    engine::Ref<engine::Label> label_;
    engine::Ref<engine::Node> button_;
    engine::Ref<engine::Node> icon_;
};

}  // namespace marevane
