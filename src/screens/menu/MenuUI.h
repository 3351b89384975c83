#pragma once

#include "engine/ui/Menu.h"

namespace marevane {

class CoinUI;
class SocialLogin;

/// The main menu.
class MenuUI : public engine::Node {
public:
    /// With `animated`, the widgets fly in from the edges.
    static engine::Ref<MenuUI> create(bool animated) { return engine::make<MenuUI>(animated); }

    explicit MenuUI(bool animated) : animated_(animated) {}
    bool init() override;

    void playCallback(engine::Object* sender);
    void levelCallback(engine::Object* sender);
    void bankCallback(engine::Object* sender);
    void leaderboardCallback(engine::Object* sender);
    void fbLoginCallback(engine::Object* sender);
    void twCallback(engine::Object* sender);
    void fbCallback(engine::Object* sender);
    void moreCallback(engine::Object* sender);
    void soundCallback(engine::Object* sender);

    /// The bank or the leaderboards have closed.
    void resumeCallback(engine::Object* sender);
    void resetCoins();

private:
    using Handler = void (MenuUI::*)(engine::Object*);

    /// Returns the y of the row of buttons below the level bar.
    float addCounters();
    void addPlayAndTitle();
    void addButtonRow(float y);
    void addLoginButton();
    /// Taps count only while no slide and no login is under way.
    engine::MenuCallback whenIdle(Handler handler);
    /// `entrance` is where the widget starts from when the menu is animated.
    void place(engine::Node& widget, engine::Vec2 position, engine::Vec2 entrance) const;

    void fbConfirmLoginCallback();
    void fbLoginFromLeaderboard();
    void dropLoginButtonIfLoggedIn();

    bool animated_;
    engine::Ref<engine::Menu> items_;
    engine::Ref<CoinUI> coins_;
    engine::Ref<engine::MenuItemSprite> sound_;
    engine::Weak<engine::MenuItem> loginButton_;
    engine::Weak<SocialLogin> login_;
};

}  // namespace marevane
