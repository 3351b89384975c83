#pragma once

#include <gmock/gmock.h>
#include <json/writer.h>

#include "server/Fields.h"
#include "server/Refusal.h"
#include "support/TempDirectory.h"
#include "support/server/Requests.h"

namespace marevane::test {

inline Json::Value object(std::string_view text) {
    return server::parseObject(text, "test");
}

/// One member of every entry.
inline std::vector<std::string> column(const Json::Value& entries, const char* member) {
    std::vector<std::string> texts;
    for (const Json::Value& entry : entries) texts.push_back(entry[member].asString());
    return texts;
}

/// A service on a file, and a second connection to look into it.
class ServiceFixture : public testing::Test {
protected:
    Json::Value envelope(const server::Request& request) { return object(service.handle(request).body); }

    server::ErrorCode errorOf(const server::Request& request) {
        const Json::Value answer = envelope(request);
        EXPECT_EQ(answer["status"], "ERROR");
        return static_cast<server::ErrorCode>(answer["errors"][0]["code"].asInt());
    }

    Json::Value call(const std::string& name, const Json::Value& body) {
        const Json::Value answer = envelope(signedRequest(name, body));
        EXPECT_EQ(answer["status"], "OK") << answer["errors"];
        return answer["data"];
    }

    /// Leaves `body` in step with the answer.
    Json::Value login(Json::Value& body) {
        Json::Value data = call("login", body);
        followAnswer(body, data);
        return data;
    }

    std::string join(Json::Value body) { return login(body)["id_login"].asString(); }

    /// Every row of every table, as text.
    std::string contents() {
        std::string text;
        for (auto tables = db.query("SELECT name FROM sqlite_schema WHERE type = 'table'"); tables.next();) {
            const std::int64_t columns =
                db.integer("SELECT count(*) FROM pragma_table_info(?)", tables.text(0));
            for (auto rows = db.query("SELECT * FROM " + tables.text(0)); rows.next();) {
                for (int i = 0; i < columns; ++i) text += rows.text(i) + '|';
            }
        }
        return text;
    }

    TempDirectory directory;
    const std::string file = directory.path() + "server.db";
    std::int64_t now = 1'736'942'400;
    server::Service service{{file, kSigningKey, [this] { return now; }}};
    server::Database db{file};
};

}  // namespace marevane::test
