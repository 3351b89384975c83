/*
 * Loads the four save documents or fills them with defaults, and gives typed access to versions,
 * play time and settings. Both ways of setting up end in setDocuments, which turns anything but an
 * object into null. Progress passes through the virtual setProgress and getProgress, so a subclass
 * can keep it in another form, while the getters here read progressData_ directly.
 */
#include "framework/data/SaveData.h"

#include "framework/data/Json.h"
#include "framework/data/SaveHelper.h"
#include "framework/platform/NativeUtils.h"
#include "framework/services/Utils.h"

namespace marevane {
namespace {

/// The oldest app that can load what this one writes.
constexpr const char* kMinVersion = "0";

Json::Value objectOrNull(Json::Value document) {
    return document.isObject() ? std::move(document) : Json::Value();
}

void stampVersions(Json::Value& progress) {
    const std::string version = NativeUtils::getAppVersion();
    progress["version"] = version;
    // An app that compares below kMinVersion must not write it, or it would refuse its own
    // progress at the next load.
    if (Utils::compareVersions(version, kMinVersion) >= 0) progress["minVersion"] = kMinVersion;
}

}  // namespace

bool SaveData::setUp(bool fromFile) {
    if (fromFile) {
        loadDataFromFile();
    } else {
        initWithDefaultValues();
    }
    return true;
}

bool SaveData::initWithDefaultValues() {
    // getDefaultData is virtual, so a subclass's defaults are used. An override has to keep the
    // four keys, as a missing one leaves that document null.
    const Json::Value defaults = getDefaultData();
    setDocuments(defaults["_progressData"], defaults["_saveData"], defaults["_localData"],
                 defaults["_cacheData"]);
    return true;
}

void SaveData::loadDataFromFile() {
    const Json::Value file = SaveHelper::getHashedJsonValueFromFile(kMainFile, FileLocation::Writable);
    const Json::Value& progress = json::member(file, "progressData");
    if (!progress.isObject()) {
        SaveHelper::setFileAside(kMainFile, FileLocation::Writable);
        initWithDefaultValues();
    } else if (isLocalVersionOutdatedForProgress(progress)) {
        SaveHelper::setFileAside(kMainFile, FileLocation::Writable);
        initWithDefaultValuesForVersionOutdated();
    } else {
        // Indexing file cannot throw here: progress was found to be an object, so file is one as
        // well. The cache is not read from disk and starts empty.
        setDocuments(progress, file["saveData"],
                     SaveHelper::getHashedJsonValueFromFile(kLocalFile, FileLocation::NotBackedUp),
                     Json::objectValue);
        // Has to follow setDocuments, because it reads the old version from progressData_.
        // Defaults skip it, being stamped with this app's version already.
        checkUpdate();
    }
}

Json::Value SaveData::getDefaultData() const {
    Json::Value defaults;
    stampVersions(defaults["_progressData"]);
    defaults["_saveData"]["remoteSyncStatus"] = true;
    defaults["_localData"]["musicStatus"] = true;
    defaults["_localData"]["sfxStatus"] = true;
    defaults["_cacheData"] = Json::objectValue;
    return defaults;
}

void SaveData::setDocuments(Json::Value progress, Json::Value save, Json::Value local, Json::Value cache) {
    // Runs while the other three documents still hold their former content, so an override of
    // setProgress must not rely on them.
    setProgress(std::move(progress));
    saveData_ = objectOrNull(std::move(save));
    localData_ = objectOrNull(std::move(local));
    cacheData_ = objectOrNull(std::move(cache));
}

void SaveData::setProgress(Json::Value progress) {
    progressData_ = objectOrNull(std::move(progress));
}

Json::Value SaveData::getMainDocument() const {
    Json::Value document;
    // loadDataFromFile looks for these same two keys; a change to one side needs the other. The
    // local and cache documents are left out.
    document["saveData"] = saveData_;
    document["progressData"] = getProgress();
    return document;
}

bool SaveData::isLocalVersionOutdatedForProgress(const Json::Value& progress) {
    const Json::Value& minVersion = json::member(progress, "minVersion");
    // Progress whose minVersion is missing, empty or not a string counts as loadable.
    return minVersion.isString() && !minVersion.asString().empty() &&
           Utils::compareVersions(NativeUtils::getAppVersion(), minVersion.asString()) < 0;
}

void SaveData::checkUpdate() {
    // Copied before the stamp overwrites it, since appDidUpdate needs the version that the
    // progress came from. The hook itself already sees the new stamp.
    const std::string oldVersion = getVersion();
    if (Utils::compareVersions(oldVersion, NativeUtils::getAppVersion()) >= 0) return;
    stampVersions(progressData_);
    appDidUpdate(oldVersion);
}

std::string SaveData::getProgressDataJson() const {
    return json::write(getProgress());
}

std::string SaveData::getVersion() const {
    return json::asString(progressData_["version"]);
}

double SaveData::getTotalTime() const {
    return json::asDouble(progressData_["totalTime"]);
}

void SaveData::addTotalTime(double seconds) {
    // A total that is missing or no number counts as 0, so adding 30 to it stores 30.
    progressData_["totalTime"] = getTotalTime() + seconds;
}

std::string SaveData::getDescription() const {
    return "SaveData description:\n\nprogressData:\n" + getProgress().toStyledString() + "\nsaveData:\n" +
           saveData_.toStyledString();
}

bool SaveData::getSfxStatus() const {
    // The fallback keeps sound on when the local document is null or lacks the setting.
    return json::asBool(localData_["sfxStatus"], true);
}

void SaveData::setSfxStatus(bool on) {
    localData_["sfxStatus"] = on;
}

bool SaveData::getMusicStatus() const {
    return json::asBool(localData_["musicStatus"], true);
}

void SaveData::setMusicStatus(bool on) {
    localData_["musicStatus"] = on;
}

DisplayMode SaveData::getNumbersDisplayMode() const {
    // A missing setting reads as 0, which is Full. The enum's numbers are what is stored, so
    // renumbering it would change existing saves.
    return static_cast<DisplayMode>(json::asInt(saveData_["numbersDisplayMode"]));
}

void SaveData::setNumbersDisplayMode(DisplayMode mode) {
    saveData_["numbersDisplayMode"] = static_cast<int>(mode);
}

UnitsMode SaveData::getNumbersUnitsMode() const {
    return static_cast<UnitsMode>(json::asInt(saveData_["numbersUnitsMode"]));
}

void SaveData::setNumbersUnitsMode(UnitsMode mode) {
    saveData_["numbersUnitsMode"] = static_cast<int>(mode);
}

std::string SaveData::getLanguage() const {
    return json::asString(saveData_["language"]);
}

void SaveData::setLanguage(const std::string& code) {
    saveData_["language"] = code;
}

bool SaveData::getRemoteSyncStatus() const {
    // Without a stored value this reads as off; it is the default document that turns it on.
    return json::asBool(saveData_["remoteSyncStatus"]);
}

void SaveData::setRemoteSyncStatus(bool on) {
    saveData_["remoteSyncStatus"] = on;
}

}  // namespace marevane
