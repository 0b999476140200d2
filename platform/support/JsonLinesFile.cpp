/*
 * Turns a value into one line of text and appends it, reporting success to the caller.
 */
#include "JsonLinesFile.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/data/JsonText.h"
#include "engine/files/PrivateFiles.h"

namespace platform {

bool JsonLinesFile::Append(const nlohmann::json& value) {
    auto line = engine::JsonText::Dump(value);
    bool ok = false;
    if (line && !file_.empty()) {
        std::error_code error;
        engine::PrivateFiles::MakeFolders(file_.parent_path(), error);
        ok = engine::PrivateFiles::Append(file_, *line + '\n');
    }
    // A value that cannot be dumped, an empty path and a failed append all end here;
    // failureLogged_ is never reset, so later failures just return false.
    if (!ok && !failureLogged_) {
        failureLogged_ = true;
        engine::Log::Error("[platform] cannot append to " + file_.string());
    }
    return ok;
}

}  // namespace platform
