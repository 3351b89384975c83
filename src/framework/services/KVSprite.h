#pragma once

#include <string>

#include "engine/graphics/Sprite.h"

namespace engine {
struct HttpResponse;
}

namespace marevane {

/// A sprite that shows a picture from the network, through a cache file named by the hash of its address.
class KVSprite : public engine::Sprite {
public:
    static engine::Ref<KVSprite> create();

    /// The placeholder shows until the picture arrives, and stays when it never does. An empty one keeps
    /// the placeholder of an earlier load that has not finished.
    void loadImageFromURL(const std::string& address, const std::string& placeholder = {});

    /// A download that is under way is ignored when it ends.
    void setTexture(const std::string& file) override;
    /// Shows the file while the download of `cacheName` goes on.
    void setTexture(const std::string& file, const std::string& cacheName);
    void setTexture(engine::Ref<engine::Texture> texture) override;

    /// Every picture is scaled to fill this size; (0, 0) for its natural size.
    void setSpriteSize(engine::Size size);

private:
    void download(const std::string& address, int redirectsLeft);
    void onImageDownloaded(const engine::HttpResponse& response, int redirectsLeft);
    void store(const std::string& bytes);

    engine::Size displaySize_;
    std::string cacheName_;
    std::string placeholder_;
    unsigned loadCount_ = 0;  ///< Tells the answer to the latest load from those to earlier ones.
};

}  // namespace marevane
