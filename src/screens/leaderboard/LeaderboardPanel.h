#pragma once

#include <array>

#include "engine/ui/Menu.h"
#include "screens/leaderboard/LeaderboardTableView.h"

namespace marevane {

/// One ranking: a podium, a tab for each scope and the selected tab's list. Anchored at its centre.
class LeaderboardPanel : public engine::Node {
public:
    struct Taps {
        engine::MenuCallback global;
        engine::MenuCallback friends;
        engine::MenuCallback login;  ///< Empty for no login button.
    };

    /// It has no podium and no lists until `showTop` and `showList`.
    static engine::Ref<LeaderboardPanel> create(LdbType order, const Taps& taps);

    explicit LeaderboardPanel(LdbType order) : order_(order) {}

    void showTop();
    void showList(LdbScope scope);
    void select(LdbScope scope);
    void refillLists();
    void scrollToOwnRows();

    /// Null when there is none.
    const engine::Weak<engine::MenuItem>& loginButton() const { return login_; }
    void removeLoginButton();

private:
    struct Tab {
        engine::Ref<engine::MenuItem> button;
        engine::Ref<engine::Node> label;
        engine::Ref<LeaderboardTableView> list;
    };

    void layOut(const Taps& taps);
    void addTab(LdbScope scope, const char* caption, const engine::MenuCallback& callback);
    Tab& tab(LdbScope scope) { return tabs_[static_cast<std::size_t>(scope)]; }
    void showSelection();

    const LdbType order_;
    LdbScope selected_ = LdbScope::Global;
    std::array<Tab, 2> tabs_;
    engine::Ref<engine::Node> podium_;
    engine::Ref<engine::Node> listFrame_;
    engine::Ref<engine::Menu> menu_;
    engine::Weak<engine::MenuItem> login_;
};

}  // namespace marevane
