#pragma once

#include <string>

#include <json/value.h>

#include "engine/ui/TouchArea.h"

namespace marevane {

class KVLabel;

/// A modal question with two buttons, each of which posts a notification and closes it.
class AlertNode : public engine::Node {
public:
    /// Either event carries `value` as a `const Json::Value*`.
    static engine::Ref<AlertNode> create(std::string okEvent = {}, std::string koEvent = {},
                                         Json::Value value = {});

    AlertNode(std::string okEvent, std::string koEvent, Json::Value value);
    bool init() override;

    void setTitle(const std::string& title);
    void setText(const std::string& text);

    void buttonOkHandler(engine::Object* sender, engine::TouchEventType type);
    void buttonKoHandler(engine::Object* sender, engine::TouchEventType type);

private:
    void answer(const std::string& event);

    std::string okEvent_;
    std::string koEvent_;
    Json::Value value_;
    engine::Ref<KVLabel> title_;
    engine::Ref<KVLabel> text_;
};

}  // namespace marevane
