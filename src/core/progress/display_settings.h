// Hands the display settings of the loaded record to the engine. Call after changing one of them.
#pragma once

namespace core {

void ApplyCurrentFrameRate();
void ApplyCurrentQualityLevel();

}  // namespace core
