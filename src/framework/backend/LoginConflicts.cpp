/*
 * Carries out the choices for a conflict between local and server progress. The local ways adopt
 * the answer's timestamp and send a forced login; the remote ways replace the save data and store
 * the answer; the merging ways either save the result or only send it. Each way that sends a login
 * first clears loginInProgress_, since a login under way blocks another.
 */
#include "framework/backend/LoginManager.h"
#include "framework/data/GameSaveData.h"
#include "framework/data/Json.h"

namespace marevane {
namespace {

Json::Value documentOf(const Json::Value& progress) {
    return json::parse(json::asString(json::member(progress, "custom")));
}

}  // namespace

void LoginManager::externalSyncLocal(const Json::Value& answer) {
    // Comes before loginAgain because the next request's snapshot reads the saved timestamp.
    storeSyncTimestamp(answer);
    loginInProgress_ = false;
    post(DID_EXTERNAL_SYNC_LOCAL);
    loginAgain(true);
}

void LoginManager::switchUserLocal(const Json::Value& answer) {
    storeSyncTimestamp(answer);
    // The server's id is adopted first, so the forced login sends the local progress to that
    // account.
    saveData().setUserLoginID(json::asString(json::member(answer, "id_login")));
    loginInProgress_ = false;
    post(DID_SWITCH_USER_LOCAL);
    loginAgain(true);
}

void LoginManager::externalSyncRemote(const Json::Value& answer) {
    takeRemoteProgress(answer, DID_EXTERNAL_SYNC_REMOTE);
}

void LoginManager::switchUserRemote(const Json::Value& answer) {
    takeRemoteProgress(answer, DID_SWITCH_USER_REMOTE);
}

void LoginManager::takeRemoteProgress(const Json::Value& answer, const char* notification) {
    // Kept aside because handleResponseData overwrites the saved id and needs the old one to
    // notice a change of user.
    const std::string previousLoginId = saveData().getUserLoginID();
    updateLocalProgress(json::member(answer, "progress"));
    finishReplacing(answer, previousLoginId, notification);
}

void LoginManager::finishReplacing(const Json::Value& answer, const std::string& previousLoginId,
                                   const char* notification) {
    storeSyncTimestamp(answer);
    loginInProgress_ = false;
    // The account data is stored before didChangeSaveData runs, so the game reacts to progress and
    // account together.
    handleResponseData(answer, previousLoginId);
    didChangeSaveData();
    post(DID_REPLACE_LOCAL_PROGRESS);
    post(notification);
}

void LoginManager::switchUserOffline() {
    // Must precede facebookLogout, which would otherwise restart the sync timer and send a login.
    saveData().setRemoteSyncStatus(false);
    facebookLogout();
    loginInProgress_ = false;
    post(DID_SWITCH_USER_OFFLINE);
    post(DID_FINISH_LOGIN_SYNC);
}

void LoginManager::updateLocalProgress(const Json::Value& progress) {
    const Json::Value document = documentOf(progress);
    if (!document.isObject()) return;  // the reset would leave the player with nothing
    saveData().resetData();
    lastFriendsTime_ = 0;
    saveData().replaceLocalDataWithData(document);
}

void LoginManager::externalSyncMergeProgressAndSave(const Json::Value& answer) {
    mergeWithRemoteProgress(json::member(answer, "progress"));
    finishReplacing(answer, saveData().getUserLoginID(), DID_EXTERNAL_SYNC_MERGE_PROGRESS_AND_SAVE);
    // The merged progress exists only on the device so far; this login sends it, without force.
    loginAgain(false);
}

void LoginManager::mergeWithRemoteProgress(const Json::Value& progress) {
    saveData().replaceLocalDataWithData(getMergedProgressFromRemoteProgressData(progress));
    post(DID_MERGE_REMOTE_PROGRESS);
}

void LoginManager::externalSyncMergeProgressAndSendOnly(const Json::Value& answer) {
    loginInProgress_ = false;
    const Json::Value& remote = json::member(answer, "progress");
    const Json::Value merged = getMergedProgressFromRemoteProgressData(remote);
    post(DID_EXTERNAL_SYNC_MERGE_PROGRESS_AND_SEND_ONLY);
    // Posted before sending because the answer to this login is not handled and so cannot announce
    // the end.
    post(DID_FINISH_LOGIN_SYNC);

    const engine::Ref<CustomSaveData> temporary = getCustomSaveDataWithProgressData(merged);
    // The temporary data takes the server's timestamp, so the request refers to the progress it
    // was merged with. The local save data keeps its own progress.
    temporary->setGameSyncTimestamp(json::asString(json::member(remote, "timestamp")));
    RequestDataStruct data(*this);
    data.takeProgress(*temporary);
    loginRequestWithData(data, false);
}

Json::Value LoginManager::getMergedProgressFromRemoteProgressData(const Json::Value& progress) {
    return getMergedProgressDataCustom(documentOf(progress));
}

}  // namespace marevane
