/*
 * Measures what requests cost the server, first by calling the service directly and then over HTTP
 * from many clients. `World` fills a database by logging in each player once and keeps it until
 * the process ends, so all benchmarks with the same number of players share it. Seven makers build
 * signed requests for random players: `serverRequest` times one maker at a time, while
 * `playRounds` goes through all of them in turn.
 */
#include <algorithm>
#include <chrono>
#include <future>
#include <map>
#include <random>

#include <benchmark/benchmark.h>
#include <httplib.h>

#include "server/Fields.h"
#include "server/HttpServer.h"
#include "support/TempDirectory.h"
#include "support/server/Requests.h"

namespace marevane::test {
namespace {

// The service gets this as its clock and the logins are made with it, so time stands still during
// a run.
constexpr std::int64_t kNow = 1'736'942'400;
constexpr int kMaxBest = 5000;
constexpr int kMaxCups = 2000;
constexpr int kHousePlayers = 24;

using Random = std::minstd_rand;

// From 0 to `limit` - 1; the limit must be positive.
int below(Random& random, int limit) {
    return static_cast<int>(random() % limit);
}

/// One player in five has a social login.
Json::Value loginOf(int player, Random& random) {
    const std::string device = "device-" + std::to_string(player);
    Json::Value body = loginBody(device, below(random, kMaxBest), below(random, kMaxCups), kNow);
    if (player % 5 == 0) addSocialLogin(body, "token-" + device, "Ada");
    return body;
}

// Ids count on from those of the house players, so player 0 has "25". This relies on `World`
// logging the players in by index, from 0 up.
std::string loginIdOf(int player) {
    return std::to_string(kHousePlayers + 1 + player);
}

/// A database file that every player has logged in to.
struct World {
    explicit World(int players) {
        Random random;
        for (int player = 0; player < players; ++player) {
            Json::Value body = loginOf(player, random);
            // These first logins go without request options; only the `login` maker below sets
            // `force`.
            body.removeMember("request");
            service.handle(signedRequest("login", body));
        }
    }

    static server::Service& of(int players) {
        static std::map<int, World> worlds;
        // A world is built only when its size is new. Map entries never move, so a returned
        // service stays valid when another world is added.
        return worlds.try_emplace(players, players).first->second.service;
    }

    // Must come before `service`, which keeps its database in here and has to be destroyed first.
    TempDirectory directory;
    server::Service service{{directory.path() + "server.db", kSigningKey, [] { return kNow; }}};
};

// Each makes a request as the game does, from or about a player.
using Maker = server::Request (*)(int player, Random& random);

server::Request login(int player, Random& random) {
    // The same device as in the player's first login, but with newly drawn scores.
    Json::Value body = loginOf(player, random);
    body["id_login"] = loginIdOf(player);
    body["request"]["force"] = true;
    body["game_coins"] = below(random, 1000);
    return signedRequest("login", body);
}

// `score` names the field to search by. The makers below draw `value` from the range that the
// logins used, so it falls among real players.
server::Request usersNear(const char* score, int value, int count, bool custom) {
    Json::Value body;
    body[score] = std::to_string(value);
    body["count"] = count;
    body["request"]["custom"] = custom;
    return signedRequest("users", body);
}

server::Request bots(int, Random& random) {
    return usersNear("level", below(random, kMaxBest), 8, true);
}

server::Request opponents(int, Random& random) {
    return usersNear("points", below(random, kMaxCups), 200, false);
}

server::Request userById(int player, Random&) {
    Json::Value body;
    body["id_users"]["login_ids"].append(loginIdOf(player));
    body["request"]["custom"] = true;
    return signedRequest("users", body);
}

server::Request leaderboard(int, Random&) {
    return signedRequest("leaderboard", server::parseObject(R"({"order":"level","size":3})", "body"));
}

server::Request tournaments(int, Random&) {
    return signedRequest("tournaments", {});
}

server::Request push(int player, Random&) {
    Json::Value body;
    // Player 0 sends every message; now and then the recipient is player 0 too.
    body["id_login"] = loginIdOf(0);
    body["push"][0]["recipient"] = loginIdOf(player);
    body["push"][0]["text"] = "Ada has just overtaken you in Marevane!";
    return signedRequest("push", body);
}

bool isOk(const std::string& answer) {
    // A plain text search: it relies on the answer having no space after the colon.
    return answer.find(R"("status":"OK")") != std::string::npos;
}

/// The cost of a request should hardly depend on the number of players.
void serverRequest(benchmark::State& state, Maker make) {
    const int players = static_cast<int>(state.range(0));
    // The first use of a size logs in all its players here, before the loop and thus outside the
    // measured time.
    server::Service& service = World::of(players);
    // One sequence for all makers and runs. It is not restarted, so a later run asks about other
    // players.
    static Random random;
    for ([[maybe_unused]] auto iteration : state) {
        // Building and signing the request is the client's work and not the server's.
        state.PauseTiming();
        const server::Request request = make(below(random, players), random);
        state.ResumeTiming();
        if (!isOk(service.handle(request).body)) state.SkipWithError("refused");
    }
}

void bySize(benchmark::internal::Benchmark* family) {
    // A hundredfold step in players: if the two times are close, the cost does not grow with the
    // database.
    family->ArgName("players")->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(serverRequest, login, login)->Apply(bySize);
BENCHMARK_CAPTURE(serverRequest, bots, bots)->Apply(bySize);
BENCHMARK_CAPTURE(serverRequest, opponents, opponents)->Apply(bySize);
BENCHMARK_CAPTURE(serverRequest, userById, userById)->Apply(bySize);
BENCHMARK_CAPTURE(serverRequest, leaderboard, leaderboard)->Apply(bySize);
BENCHMARK_CAPTURE(serverRequest, tournaments, tournaments)->Apply(bySize);
BENCHMARK_CAPTURE(serverRequest, push, push)->Apply(bySize);

struct Tally {
    std::vector<double> milliseconds;
    int errors = 0;
};

Tally playRounds(const std::string& address, int players, unsigned seed) {
    constexpr int kRounds = 30;
    // Each client has its own generator and connection object, so the threads share nothing but
    // the server.
    Random random(seed);
    httplib::Client client(address);
    Tally tally;
    for (int round = 0; round < kRounds; ++round) {
        for (const Maker make : {login, bots, opponents, userById, leaderboard, tournaments, push}) {
            const server::Request request = make(below(random, players), random);
            const auto start = std::chrono::steady_clock::now();
            const auto result =
                client.Post(request.path, {request.headers.begin(), request.headers.end()}, request.body, "");
            const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
            tally.milliseconds.push_back(taken.count());
            // No reply at all counts as an error, like a refusal. Its time is listed all the same.
            tally.errors += result && isOk(result->body) ? 0 : 1;
        }
    }
    return tally;
}

/// 64 clients over loopback, each sending every kind of request in turn without a pause.
void serverUnderLoad(benchmark::State& state) {
    const int players = static_cast<int>(state.range(0));
    // Fewer threads than the 64 clients, so requests may have to wait, and their measured times
    // include that wait.
    const server::HttpServer http(World::of(players), {.threads = 16});
    Tally all;
    for ([[maybe_unused]] auto iteration : state) {
        std::vector<std::future<Tally>> clients;
        for (unsigned seed = 1; seed <= 64; ++seed) {
            // `std::launch::async` gives each client its own thread at once. Otherwise it might
            // run only at `get`, one after another.
            clients.push_back(std::async(std::launch::async, playRounds, http.address(), players, seed));
        }
        for (auto& client : clients) {
            // Waits for the client and passes on its exception. Merging happens on this thread
            // alone and needs no lock.
            const Tally tally = client.get();
            all.milliseconds.insert(all.milliseconds.end(), tally.milliseconds.begin(),
                                    tally.milliseconds.end());
            all.errors += tally.errors;
        }
    }
    std::ranges::sort(all.milliseconds);
    state.counters["requests"] = {static_cast<double>(all.milliseconds.size()), benchmark::Counter::kIsRate};
    // One iteration makes 64 × 30 × 7 = 13,440 requests, so this is entry 13,305 of the sorted
    // list. The index stays inside any list that is not empty.
    state.counters["p99_ms"] = all.milliseconds[all.milliseconds.size() * 99 / 100];
    state.counters["errors"] = all.errors;
}
// Real time matters for the request rate, since this thread mostly waits and uses little CPU time.
// The unit set here replaces the one from `bySize`.
BENCHMARK(serverUnderLoad)->Apply(bySize)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace marevane::test
