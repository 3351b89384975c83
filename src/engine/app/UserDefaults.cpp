/*
 * Keeps a small table of text settings in memory and mirrors it to an XML file in the writable
 * directory. The file is read once, at construction, and reads are then answered from the map.
 * Each set writes the whole table out again, and floats pass through the same text path.
 */
#include "engine/app/UserDefaults.h"

#include <sstream>

#include <pugixml.hpp>

#include "engine/app/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Value.h"

namespace engine {

UserDefaults::UserDefaults() : path_(Director::getInstance().files().getWritablePath() + "userDefaults.xml") {
    pugi::xml_document document;
    // With no file yet the document stays empty, so the loop below finds no entries and the map
    // starts empty.
    document.load_file(path_.c_str());
    for (const pugi::xml_node entry : document.child("defaults").children("entry")) {
        values_[entry.attribute("key").value()] = entry.attribute("value").value();
    }
}

std::string UserDefaults::getStringForKey(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string() : found->second;
}

float UserDefaults::getFloatForKey(const std::string& key) const {
    return Value(getStringForKey(key)).asFloat();
}

void UserDefaults::setStringForKey(const std::string& key, std::string value) {
    values_[key] = std::move(value);

    pugi::xml_document document;
    pugi::xml_node root = document.append_child("defaults");
    for (const auto& [name, text] : values_) {
        pugi::xml_node entry = root.append_child("entry");
        entry.append_attribute("key") = name.c_str();
        entry.append_attribute("value") = text.c_str();
    }
    std::ostringstream xml;
    document.save(xml);
    // The map already holds the new value, so after a failed write it still serves this run and
    // goes out with the next set.
    if (!FileUtils::writeAtomically(path_, xml.str())) logWarning("cannot write {}", path_);
}

void UserDefaults::setFloatForKey(const std::string& key, float value) {
    setStringForKey(key, Value(value).asString());
}

}  // namespace engine
