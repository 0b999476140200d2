#include "JsonLinesFile.h"

#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/data/JsonText.h"

namespace platform {

bool JsonLinesFile::Append(const nlohmann::json& value) {
    auto line = engine::JsonText::Dump(value);
    bool ok = false;
    if (line && !file_.empty()) {
        std::error_code error;
        std::filesystem::create_directories(file_.parent_path(), error);
        std::ofstream out(file_, std::ios::binary | std::ios::app);
        out << *line << '\n';
        out.flush();
        ok = static_cast<bool>(out);
    }
    if (!ok && !failureLogged_) {
        failureLogged_ = true;
        engine::Log::Error("[platform] cannot append to " + file_.string());
    }
    return ok;
}

}  // namespace platform
