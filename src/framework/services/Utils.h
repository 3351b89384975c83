#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
struct HttpRequest;
struct HttpResponse;
}  // namespace engine

namespace marevane {

/// Small helpers for every layer. Chance and time come from the director, so a seed replays exactly.
class Utils {
public:
    // Geometry. Angles are radians unless a name says otherwise.
    static float distanceBetweenPointandPoint(engine::Vec2 a, engine::Vec2 b) { return (b - a).length(); }
    static float distancexBetweenPointandPoint(engine::Vec2 a, engine::Vec2 b) { return b.x - a.x; }
    static float distanceyBetweenPointandPoint(engine::Vec2 a, engine::Vec2 b) { return b.y - a.y; }
    static float convertToDegrees(float radians);
    static float convertToRadians(float degrees);
    /// The direction from `a` to `b`, clockwise from the y axis, from 0 to a full turn.
    static float collisionAngleBetweenPointAandPointBinDegrees(engine::Vec2 a, engine::Vec2 b,
                                                               bool inDegrees);
    /// Signed, from `a` to `b`.
    static float shortestAngleDistance(float a, float b);
    static double getGaussianProbability(double mean, double sigma, double x);

    // Easing.
    static float sineEaseIn(float elapsed, float start, float change, float duration);
    static float sineEaseOut(float elapsed, float start, float change, float duration);
    static float sineEaseInOut(float elapsed, float start, float change, float duration);

    // Chance. An empty range gives `a` and draws no number.
    /// Uniform over [a, b); rounding can give `b` itself.
    static float getRandInRange(float a, float b);
    /// Both ends included.
    static int getRandInRange(int a, int b);
    /// Drawn one by one from the name list, so they may repeat. None without a list.
    static std::vector<std::string> generateRandomNames(int count);
    static std::string generateRandomName();

    // The running scene, in its own coordinates.
    /// Replaces `hits` by the points, in no set order, where the segment meets bodies of that tag.
    static void rayCast(engine::Vec2 from, engine::Vec2 to, std::vector<engine::Vec2>& hits, int bodyTag);
    /// Counts the shapes at the point whose body has that tag.
    static void rayCast(engine::Vec2 point, int& count, int bodyTag);
    /// For debugging: covers the node with a half-transparent rectangle.
    static void drawBoundingBox(const engine::Node& node);

    // Text.
    static constexpr std::string_view kWhiteSpace = " \f\n\r\t\v";
    /// Empty pieces are left out.
    static std::vector<std::string> explode(std::string_view text, char separator);
    static std::string& trim_right_inplace(std::string& text, std::string_view chars = kWhiteSpace);
    static std::string& trim_left_inplace(std::string& text, std::string_view chars = kWhiteSpace);
    static std::string& trim_inplace(std::string& text, std::string_view chars = kWhiteSpace);
    static std::string& rtrim(std::string& text) { return trim_right_inplace(text); }
    // ASCII letters only.
    static std::string toLower(std::string text);
    static std::string toUpper(std::string text);
    /// -1, 0 or 1 as the dotted version `a` is lower than, equal to or higher than `b`.
    static int compareVersions(std::string_view a, std::string_view b);
    /// Escapes all but letters, digits and !'()*~.
    static std::string urlencode(std::string_view text);
    static std::string char2hex(char byte);

    // Unix time in seconds, shown in the device's time zone. In the texts, 0 stands for now.
    static double getTimeStamp();
    static std::int64_t getWholeTimeStamp();
    static bool isToday(double time);
    static std::string getCompleteDateTimeString(std::int64_t time);
    static std::string getCompleteDateString(std::int64_t time);
    static std::string getCompleteTimeString(std::int64_t time);
    // A stopwatch to read in a debugger; it prints nothing.
    static void initDeltaTime();
    static void printDeltaTime(std::string_view first, std::string_view second);

    // Signing of the backend's requests and answers.
    static engine::HttpRequest newAuthenticatedPostRequest(const std::string& url, const std::string& key,
                                                           const std::string& body);
    /// The "timestamp" line, then the "authToken" line.
    static std::vector<std::string> getAuthentionHeadersForBodyWithKey(const std::string& key,
                                                                       const std::string& body);
    /// SHA-1 of body, key and timestamp in a row, in lower case. Despite its name, no RFC 2104 HMAC.
    static std::string getHMACForKeyTimestampBody(const std::string& key, const std::string& timestamp,
                                                  const std::string& body);
    static bool isResponseAuthentic(const std::string& key, const engine::HttpResponse& response);
    /// Names keep their case, and the first of two lines with one name counts.
    static std::map<std::string, std::string> getParsedHeader(const std::string& block);
};

}  // namespace marevane
