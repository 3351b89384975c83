/*
 * Loads pictures from the web into sprites, with an HTTP client that holds its requests until the
 * test answers them. A load goes from the cache, or else a placeholder and a request, through
 * redirects to a picture that is checked, stored and shown. Holding the answers back lets the
 * tests change or destroy the sprite in between, which is where a late answer could do harm.
 */
#include <gtest/gtest.h>

#include "engine/net/HttpClient.h"
#include "framework/Look.h"
#include "framework/data/SaveHelper.h"
#include "framework/services/KVSprite.h"
#include "support/TestEngine.h"

namespace marevane::test {
namespace {

using namespace engine;

const std::string kAddress = "https://pictures.test/a";

struct HeldRequests : HttpClient {
    void send(HttpRequest request, Callback callback) override {
        requests.emplace_back(std::move(request), std::move(callback));
    }

    std::vector<std::pair<HttpRequest, Callback>> requests;
};

class KVSpriteTest : public testing::Test {
protected:
    void answer(std::size_t index, int status, const std::string& body, const std::string& headers = {}) {
        // The pair is copied because answering with a redirect sends a new request, and growing
        // the vector could move the entry whose callback is still running.
        const auto [request, callback] = http->requests.at(index);
        callback({request, status, headers, body});
    }
    void answerLast(int status, const std::string& body) { answer(http->requests.size() - 1, status, body); }
    void redirectLast(const std::string& address) {
        answer(http->requests.size() - 1, 302, "", "HTTP/1.1 302 Found\r\nLocation: " + address + "\r\n\r\n");
    }

    // A cached picture is named after the SHA-1 of its address.
    static std::string cacheFile(const std::string& address) {
        return SaveHelper::getPathForFileInLocation(SaveHelper::getSHA1(address), FileLocation::Cache);
    }

    // Members are built in this order: the client has to exist before the engine that receives it,
    // and the engine before the sprite.
    const std::shared_ptr<HeldRequests> http = std::make_shared<HeldRequests>();
    TestEngine engine{{.http = http}};
    Ref<KVSprite> sprite = KVSprite::create();
    /// Two pixels a side: one point as a resource, and two as a download.
    const std::string picture = SaveHelper::getStringFromFile(kPixelPicture, FileLocation::Resources);
};

TEST_F(KVSpriteTest, CachesUnderTheFirstAddressAndFillsItsSize) {
    sprite->setSpriteSize({40, 20});
    sprite->loadImageFromURL(kAddress, kPixelPicture);
    // The placeholder is one point wide, so filling 40 points takes a scale of 40. The downloaded
    // picture is two points wide and needs 20.
    EXPECT_EQ(sprite->getScaleX(), 40);
    redirectLast("https://pictures.test/b");
    // The scheme is accepted in capitals too.
    redirectLast("HTTP://pictures.test/c");
    EXPECT_EQ(http->requests.back().first.url, "HTTP://pictures.test/c");
    answerLast(200, picture);
    // The name comes from the address first asked for, not from the one that delivered the
    // picture. That is what lets the second sprite find it without a request.
    EXPECT_EQ(sprite->getPictureName(), cacheFile(kAddress));
    EXPECT_EQ(sprite->getScaleX(), 20);
    EXPECT_EQ(sprite->getScaleY(), 10);

    const auto second = KVSprite::create();
    second->loadImageFromURL(kAddress);
    EXPECT_EQ(second->getPictureName(), cacheFile(kAddress));
    EXPECT_EQ(second->getScale(), 1);
    EXPECT_EQ(http->requests.size(), 3U);
}

TEST_F(KVSpriteTest, FollowsFiveRedirectsAndOnlyOnTheWeb) {
    sprite->loadImageFromURL(kAddress);
    // The first request and five followed redirects make six; the sixth redirect is given up.
    for (int redirect = 0; redirect < 6; ++redirect) redirectLast(kAddress);
    EXPECT_EQ(http->requests.size(), 6U);

    for (const char* target : {"file:///etc/passwd", "ftp://pictures.test/a", ""}) {
        http->requests.clear();
        sprite->loadImageFromURL(kAddress);
        redirectLast(target);
        EXPECT_EQ(http->requests.size(), 1U) << target;
    }
}

TEST_F(KVSpriteTest, KeepsThePlaceholderForAnythingButAPicture) {
    // Neither a failed status with a good picture nor a good status with an empty, foreign, halved
    // or oversized body will do. The last is the picture with 8 MiB of spaces behind it.
    const std::pair<int, std::string> answers[] = {{0, ""},
                                                   {404, picture},
                                                   {200, ""},
                                                   {200, "<html>"},
                                                   {200, picture.substr(0, picture.size() / 2)},
                                                   {200, picture + std::string(8 << 20, ' ')}};
    for (const auto& [status, body] : answers) {
        sprite->loadImageFromURL(kAddress, kPixelPicture);
        answerLast(status, body);
        EXPECT_EQ(sprite->getPictureName(), kPixelPicture);
        // Had one of these been cached, the next round would find it and send no request to
        // answer.
        EXPECT_FALSE(FileUtils::isFileExist(cacheFile(kAddress)));
    }
}

TEST_F(KVSpriteTest, IgnoresAnAnswerThatIsNoLongerAwaited) {
    sprite->loadImageFromURL(kAddress);
    sprite->loadImageFromURL("https://pictures.test/b");
    // The second load has taken over, so the picture for the first address is ignored.
    answer(0, 200, picture);
    EXPECT_EQ(sprite->getPictureName(), "");

    // Setting a texture directly also ends the wait for the second address.
    sprite->setTexture(kPixelPicture);
    answer(1, 200, picture);
    EXPECT_EQ(sprite->getPictureName(), kPixelPicture);

    sprite->loadImageFromURL(kAddress);
    // The callback outlives its sprite here, so it must neither touch it nor write to the cache.
    sprite.reset();
    answer(2, 200, picture);
    EXPECT_FALSE(FileUtils::isFileExist(cacheFile(kAddress)));
}

}  // namespace
}  // namespace marevane::test
