/*
 * Fades a black fill in over the whole screen and keeps a spinner turning above it for as long as
 * the node is up.
 */
#include "screens/common/LoadingUI.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "framework/Look.h"
#include "screens/common/Buttons.h"

namespace marevane {

using namespace engine;

bool LoadingUI::init() {
    setName("LOADING");
    add(at(visibleCenter(), makeFill(visibleSize(), kBlack, 0)), 1)->run(fadeTo(0.5f, kDimmed));
    add(at(visibleCenter(), Sprite::create("spinner_w.png")), 2)->run(repeatForever(rotateBy(1, 360)));
    return true;
}

}  // namespace marevane
