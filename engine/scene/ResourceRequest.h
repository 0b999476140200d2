#pragma once

#include <memory>
#include <string>

#include "Template.h"
#include "engine/core/AsyncOperation.h"

namespace engine {

// An asynchronous template load: done on a later frame (polled once per frame), then Asset() holds the
// template, or is empty when the path names none.
class ResourceRequest : public AsyncOperation {
public:
    explicit ResourceRequest(std::string path) : path_(std::move(path)) {}

    bool IsDone() const override { return done_; }
    const std::string& Path() const { return path_; }
    const std::shared_ptr<const Template>& Asset() const { return asset_; }

private:
    friend class Resources;

    std::string path_;
    std::shared_ptr<const Template> asset_;
    bool done_ = false;
};

}  // namespace engine
