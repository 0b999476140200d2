#pragma once

#include <string>
#include <utility>
#include <vector>

// The fields of a form post, in the order they were added.
class WWWForm {
public:
    using Field = std::pair<std::string, std::string>;

    void AddField(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }
    const std::vector<Field>& Fields() const { return fields_; }

private:
    std::vector<Field> fields_;
};
