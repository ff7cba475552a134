// Reads the story from assets/chapters (the format is in docs/content.md). A faulty file is a FatalError that names it.
#pragma once

#include <string_view>
#include <vector>

#include "frontend/story/chapter.h"

namespace frontend {

Chapter ParseChapter(std::string_view fileName, std::string_view json);

// Every chapter, in the order of the files' names, which must be that of their ids.
std::vector<Chapter> LoadChapters();

}  // namespace frontend
