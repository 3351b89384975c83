#include "framework/services/KVSprite.h"

#include "engine/app/Director.h"
#include "engine/net/HttpClient.h"
#include "framework/data/SaveHelper.h"
#include "framework/services/Utils.h"
#include "framework/services/WebAddress.h"

namespace marevane {

using namespace engine;

namespace {

constexpr int kStatusOk = 200;
constexpr int kStatusRedirect = 302;
constexpr int kMaxRedirects = 5;
constexpr std::size_t kMaxPictureBytes = 2 << 20;

std::string cachePath(const std::string& cacheName) {
    return SaveHelper::getPathForFileInLocation(cacheName, FileLocation::Cache);
}

/// Empty when the header block names no new address.
std::string redirectTarget(std::string_view headers) {
    constexpr std::string_view kName = "Location:";
    for (std::string& line : Utils::explode(headers, '\n')) {
        if (line.starts_with(kName)) return Utils::trim_inplace(line.erase(0, kName.size()));
    }
    return {};
}

}  // namespace

Ref<KVSprite> KVSprite::create() {
    return make<KVSprite>();
}

void KVSprite::loadImageFromURL(const std::string& address, const std::string& placeholder) {
    ++loadCount_;
    cacheName_ = SaveHelper::getSHA1(address);
    if (!placeholder.empty()) placeholder_ = placeholder;

    const std::string path = cachePath(cacheName_);
    if (FileUtils::isFileExist(path)) return setTexture(path);

    if (!placeholder_.empty()) setTexture(placeholder_, cacheName_);
    download(address, kMaxRedirects);
}

void KVSprite::setTexture(const std::string& file) {
    setTexture(file, {});
}

void KVSprite::setTexture(const std::string& file, const std::string& cacheName) {
    Sprite::setTexture(file);
    cacheName_ = cacheName;
}

void KVSprite::setTexture(Ref<Texture> texture) {
    Sprite::setTexture(std::move(texture));
    setSpriteSize(displaySize_);
}

void KVSprite::setSpriteSize(Size size) {
    displaySize_ = size;
    if (size == Size{}) return setScale(1);

    const Size natural = getTexture() ? getTexture()->getContentSize() : Size{};
    if (natural.width > 0 && natural.height > 0)
        setScale(size.width / natural.width, size.height / natural.height);
}

void KVSprite::download(const std::string& address, int redirectsLeft) {
    if (!isWebAddress(address)) return;
    Director::getInstance().http().send(
        {.url = address, .tag = cacheName_},
        whileAlive(this, [this, load = loadCount_, redirectsLeft](const HttpResponse& response) {
            if (load == loadCount_) onImageDownloaded(response, redirectsLeft);
        }));
}

void KVSprite::onImageDownloaded(const HttpResponse& response, int redirectsLeft) {
    if (response.request.tag != cacheName_) return;
    if (response.status == kStatusRedirect && redirectsLeft > 0) {
        download(redirectTarget(response.headers), redirectsLeft - 1);
    } else if (response.status == kStatusOk) {
        store(response.body);
    }
}

void KVSprite::store(const std::string& bytes) {
    if (bytes.size() > kMaxPictureBytes || !Texture::measure(bytes)) return;
    const std::string path = cachePath(cacheName_);
    if (!FileUtils::writeAtomically(path, bytes)) return;
    setTexture(path);
    placeholder_.clear();
}

}  // namespace marevane
