#pragma once

#include "engine/java/JavaMethodTable.h"

namespace marevane::desktop {

/// Defines the dialog class behind `NativeAlert`.
void defineNativeAlerts(engine::JavaMethodTable& java);

}  // namespace marevane::desktop
