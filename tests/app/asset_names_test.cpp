// Every asset and text key that the game's own code names exists. A misspelt one is a bug that would show only on the
// path that asks for it, so the names are read from the source itself: each string literal that names an asset by
// its folder, and each literal key handed to the translator.

#include <nlohmann/json.hpp>

#include "engine/base/assets.h"
#include "support/files.h"

namespace tests {
namespace {

namespace fs = std::filesystem;

struct Literal {
  std::string Value;
  int Line = 0;
  bool Follows = false;   // a `+` before it: the end of a name, or a part within one
  bool Precedes = false;  // a `+` after it: the start of a name
  std::string Callee;     // the function of whose arguments it is one, as "Tr" for `Tr("Key")`; empty for none
  int Argument = 0;       // which of them
};

// The string literals of a source file. Comments, raw strings, characters and #include lines are passed over.
std::vector<Literal> Lex(const std::string& text) {
  struct Call {
    std::string Name;
    int Argument = 0;
  };
  std::vector<Literal> literals;
  std::vector<Call> calls;
  std::string identifier, lastIdentifier;
  char last = 0;  // the last character of code outside a literal that is not a space
  int line = 1;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '\n') ++line;
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
      identifier += c;
      continue;
    }
    if (!identifier.empty()) {
      lastIdentifier = std::exchange(identifier, {});
      last = 'a';
    }
    // Passes over everything up to the end of `until` from here, counting lines, and stops at the last character.
    const auto skipTo = [&](std::string_view until, std::size_t from) {
      const std::size_t end = std::min(text.find(until, from), text.size());
      line += static_cast<int>(std::count(text.begin() + at + 1, text.begin() + end, '\n'));
      at = std::min(end + until.size(), text.size()) - 1;
    };
    if (text.compare(at, 2, "//") == 0 || text.compare(at, 8, "#include") == 0) {
      at = std::min(text.find('\n', at), text.size()) - 1;
    } else if (text.compare(at, 2, "/*") == 0) {
      skipTo("*/", at + 2);
    } else if (c == '\'' && !(last == 'a' && std::isdigit(static_cast<unsigned char>(lastIdentifier[0])))) {
      skipTo("'", at + (text[at + 1] == '\\' ? 3 : 2));
    } else if (c == '"' && at > 0 && text[at - 1] == 'R') {
      const std::size_t open = std::min(text.find('(', at), text.size());
      skipTo(")" + text.substr(at + 1, open - at - 1) + "\"", open);
    } else if (c == '"') {
      std::string value;
      for (++at; at < text.size() && text[at] != '"'; ++at) value += text[at] == '\\' ? text[++at] : text[at];
      std::size_t next = at + 1;
      while (next < text.size() && std::isspace(static_cast<unsigned char>(text[next]))) ++next;
      const Call call = calls.empty() ? Call() : calls.back();
      literals.push_back({value, line, last == '+', next < text.size() && text[next] == '+', call.Name, call.Argument});
      last = '"';
    } else if (!std::isspace(static_cast<unsigned char>(c))) {
      if (c == '(') calls.push_back({last == 'a' ? lastIdentifier : "", 0});
      if (c == ')' && !calls.empty()) calls.pop_back();
      if (c == ',' && !calls.empty()) ++calls.back().Argument;
      if (c == '{' || c == '[') calls.push_back({});
      if ((c == '}' || c == ']') && !calls.empty()) calls.pop_back();
      last = c;
    }
  }
  return literals;
}

class AssetNames : public testing::Test {
 protected:
  AssetNames() {
    for (const fs::directory_entry& entry : fs::directory_iterator(engine::AssetPath("pictures"))) {
      if (entry.is_directory()) PictureFolders.insert(entry.path().filename().string());
    }
    for (const std::string& model : engine::ListAssets("models")) {
      const std::string name = fs::path(model).stem().string();
      if (name.find('_') != std::string::npos) ModelFamilies.insert(name.substr(0, name.find('_')));
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(engine::AssetPath(""))) {
      if (entry.is_directory()) AssetFolders.insert(entry.path().filename().string());
    }
  }

  // The asset file that a literal names, with its folder and ending; or the start of such a name, which ends in '/' or
  // '_' or is followed by a `+`. Empty when the literal names none.
  struct Asset {
    std::string Path;
    bool Part = false;
  };
  Asset AssetOf(const Literal& name) const {
    const std::string& literal = name.Value;
    if (literal.empty() || name.Follows || literal.find_first_of("{} \"") != std::string::npos) return {};
    const bool part = name.Precedes || literal.ends_with('/') || literal.ends_with('_');
    return {PathOf(literal, part), part};
  }

  std::string PathOf(const std::string& literal, bool part) const {
    if (const std::size_t slash = literal.find('/'); slash != std::string::npos) {
      const std::string folder = literal.substr(0, slash);
      if (folder == "sounds") return part ? literal : literal + ".ogg";
      if (folder == "video") return part ? literal : literal + ".mp4";
      if (PictureFolders.contains(folder)) return "pictures/" + (part ? literal : literal + ".svg");
      if (AssetFolders.contains(folder)) return literal;
      return "";
    }
    const std::string family = literal.substr(0, literal.find('_'));
    const bool model =
        std::ranges::all_of(literal, [](char c) { return std::islower(c) || std::isdigit(c) || c == '_'; });
    if (model && literal.find('_') != std::string::npos && ModelFamilies.contains(family)) {
      return "models/" + (part ? literal : literal + ".obj");
    }
    return "";
  }

  // True for a whole name that is an asset, and for the start of one that begins some asset's name.
  static bool Exists(const Asset& asset) {
    if (!asset.Part) return engine::AssetExists(asset.Path);
    const std::string folder = fs::path(asset.Path).parent_path().string();
    if (!fs::is_directory(engine::AssetPath(folder))) return false;
    return std::ranges::any_of(engine::ListAssets(folder),
                               [&](const std::string& name) { return name.starts_with(asset.Path); });
  }

  std::set<std::string> PictureFolders, ModelFamilies, AssetFolders;
};

// Where a literal argument is a text key: the function, and which of its arguments.
const std::pair<const char*, int> KeyArguments[] = {{"Tr", 0}, {"Translate", 0}, {"Localize", 1}};

// The game's own code, without the server's.
std::vector<fs::path> GameSources() {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(SOURCE_FOLDER)) {
    const std::string folder = entry.path().lexically_relative(SOURCE_FOLDER).begin()->string();
    if (entry.is_regular_file() && folder != "backend" && folder != "server") files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

TEST_F(AssetNames, EveryAssetAndTextThatTheCodeNamesExists) {
  const nlohmann::json texts = nlohmann::json::parse(engine::ReadAsset("Locales/en-US.json"));
  int assets = 0, keys = 0;
  for (const fs::path& file : GameSources()) {
    const std::string place = fs::path(file).lexically_relative(SOURCE_FOLDER).string();
    for (const Literal& literal : Lex(ReadFile(file))) {
      if (const Asset asset = AssetOf(literal); !asset.Path.empty()) {
        ++assets;
        EXPECT_TRUE(Exists(asset)) << place << ":" << literal.Line << ": no asset " << asset.Path;
      }
      const bool key = std::ranges::any_of(KeyArguments, [&](const auto& sink) {
        return literal.Callee == sink.first && literal.Argument == sink.second;
      });
      if (key && !literal.Follows && !literal.Precedes) {
        ++keys;
        EXPECT_TRUE(texts.contains(literal.Value)) << place << ":" << literal.Line << ": no text " << literal.Value;
      }
    }
  }
  // Enough to show that the reading above still finds the names.
  EXPECT_GT(assets, 300);
  EXPECT_GT(keys, 200);
}

// The reading itself, on the forms that the code uses.
TEST(AssetNameReading, FindsLiteralsWithTheirCallAndSkipsWhatIsNoName) {
  const std::vector<Literal> literals = Lex(R"code(#include "engine/x.h"
// PlayClip("sounds/FX/InAComment")
int n = 1'000; char quote = '"';
Tr(flag ? "KeyA" : "KeyB", Other("x"));
Tr(prefix + "Title");
auto svg = R"(<svg a="b">)";
kit.Localize(label, "KeyC");
)code");
  using Found = std::tuple<std::string, std::string, int, bool>;
  std::vector<Found> found;
  for (const Literal& literal : literals)
    found.emplace_back(literal.Value, literal.Callee, literal.Argument, literal.Follows);
  EXPECT_THAT(found, testing::ElementsAre(Found{"KeyA", "Tr", 0, false}, Found{"KeyB", "Tr", 0, false},
                                          Found{"x", "Other", 0, false}, Found{"Title", "Tr", 0, true},
                                          Found{"KeyC", "Localize", 1, false}));
  EXPECT_EQ(literals[4].Line, 7);
}

}  // namespace
}  // namespace tests
