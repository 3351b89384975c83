/*
 * Lets a test play the server for a login client that runs on a SyncingPhone. Requests pile up in
 * the outbox, where a test inspects the oldest one and answers it, and the login notifications are
 * recorded by short name. A usual round is to trigger a request, check request or body, answer,
 * and then compare posted.
 */
#pragma once

#include <deque>

#include <gmock/gmock.h>
#include <json/writer.h>

#include "engine/core/NotificationCenter.h"
#include "engine/net/HttpClient.h"
#include "framework/Settings.h"
#include "framework/data/Json.h"
#include "framework/services/Utils.h"
#include "support/SyncingPhone.h"

namespace marevane::test {

/// The client against a server that the test plays by hand.
class ClientFixture : public testing::Test {
protected:
    using Names = std::vector<std::string>;
    static constexpr auto kKey = "key";

    struct Outbox : engine::HttpClient {
        void send(engine::HttpRequest request, Callback callback) override {
            sent.emplace_back(std::move(request), std::move(callback));
        }
        std::deque<std::pair<engine::HttpRequest, Callback>> sent;
    };

    ClientFixture() {
        // Settings is a singleton, so these values outlast the fixture. The key must be the one
        // that headersFor signs with.
        Settings::getInstance().backendAddress = "https://backend.test";
        Settings::getInstance().signingKey = kKey;
        for (const std::string name :
             {"Fail", "FinishLoginSync", "Login", "Sync", "GetFriendsData", "ExternalSyncLocal",
              "SwitchUserLocal", "ExternalSyncRemote", "SwitchUserRemote", "SwitchUserOffline",
              "ReplaceLocalProgress", "FacebookLogout", "MergeRemoteProgress",
              "ExternalSyncMergeProgressAndSave", "ExternalSyncMergeProgressAndSendOnly"}) {
            // Recorded without the prefix: LoginManagerDidSync appears in posted as Sync.
            listen("LoginManagerDid" + name, name);
        }
    }

    void listen(const std::string& notification, const std::string& as) {
        engine::NotificationCenter::getInstance().addObserver(listener_.get(), notification,
                                                              [this, as] { posted_.push_back(as); });
    }

    /// The notifications since the last call.
    Names posted() { return std::exchange(posted_, {}); }

    std::size_t unanswered() const { return outbox_->sent.size(); }
    /// The oldest one that has no answer yet.
    const engine::HttpRequest& request() const { return outbox_->sent.at(0).first; }
    Json::Value body() const { return json::parse(request().body); }

    static std::string headersFor(const std::string& text) {
        // The signature covers the timestamp and the exact text, so the 7 in the header and the
        // one passed here must agree.
        return "HTTP/1.1 200 OK\r\ntimestamp: 7\r\nauthToken: " +
               Utils::getHMACForKeyTimestampBody(kKey, "7", text) + "\r\n\r\n";
    }

    void respond(int status, const std::string& headers, const std::string& text) {
        // Copied and taken off the queue before the callback runs, because the callback may send
        // further requests. Throws if nothing is waiting.
        const auto [sent, callback] = outbox_->sent.at(0);
        outbox_->sent.pop_front();
        callback({sent, status, headers, text});
    }
    void respondSigned(const std::string& text) { respond(200, headersFor(text), text); }
    // data is JSON text and goes in as it stands, so a string needs its own quotes.
    void answer(const std::string& data) { respondSigned(R"({"status":"OK","data":)" + data + "}"); }

    /// As user "7".
    void logIn(const std::string& login = R"({"type":"10"})") {
        // Call this with no request waiting, since the answer goes to the oldest one.
        client.loginRequest(false);
        answer(R"({"new_user":true,"id_login":"7","progress":{"timestamp":"100"},"login":)" + login + "}");
        posted();
    }

private:
    // Declared before phone, which takes it on construction.
    std::shared_ptr<Outbox> outbox_ = std::make_shared<Outbox>();
    engine::Ref<engine::Object> listener_ = engine::make<engine::Object>();
    Names posted_;

protected:
    SyncingPhone phone{{.http = outbox_}};
    GameSaveData& save = phone.save();
    CustomLoginManager& client = phone.client();
};

}  // namespace marevane::test
