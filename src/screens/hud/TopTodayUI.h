#pragma once

#include <optional>

#include "engine/graphics/Label.h"

namespace marevane {

class GameManager;
class Rover;

/// The strip that shows today's best rover, or the player's own once that has gone farther.
class TopTodayUI : public engine::Node {
public:
    static engine::Ref<TopTodayUI> create() { return engine::make<TopTodayUI>(); }

    TopTodayUI();
    bool init() override;
    void update(float seconds) override;

    /// The player's rover is copied. Any other is the record's, and is taken as it is.
    void updateTopRover(Rover* rover, bool isPlayer);
    /// The backend has answered a refresh.
    void checkForUpdate();

private:
    struct Record;

    /// Nothing unless the top of the day has a rover that may be built.
    static std::optional<Record> savedRecord();
    void showRecord(const Record& record);
    void swapTo(const engine::Ref<engine::Node>& rover);
    void place(engine::Node& rover) const;
    void showPlayerDistance();
    void refresh();

    GameManager& race_;
    engine::Ref<engine::Node> bar_;
    engine::Ref<engine::Node> rover_;
    engine::Ref<engine::Label> distance_;
    engine::Ref<engine::Label> name_;
    int recordMetres_ = 0;
    bool showsPlayer_ = false;
    float sinceRefresh_ = 0;  ///< Seconds of racing.
};

}  // namespace marevane
