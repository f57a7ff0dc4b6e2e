#pragma once
// Inspectable fields. Each component declares its fields once in `Inspect(FieldVisitor&)`; the
// same declaration serves QA `print`/`set` and the developer overlay.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace sv {

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void Field(const char* name, int32_t& value) = 0;
  virtual void Field(const char* name, float& value) = 0;
  virtual void Field(const char* name, bool& value) = 0;
  virtual void Field(const char* name, std::string& value) = 0;
  virtual void Field(const char* name, std::vector<int32_t>& value) = 0;
  virtual void Field(const char* name, std::vector<float>& value) = 0;
  virtual void Field(const char* name, Vec3& value) = 0;
  // Enumerations are inspected as their integer value.
  template <typename E>
    requires std::is_enum_v<E>
  void Field(const char* name, E& value) {
    int32_t v = static_cast<int32_t>(value);
    Field(name, v);
    value = static_cast<E>(v);
  }
};

// Shortest round-trip decimal of a float ("1", "2.5", "3000", "0.1").
std::string FormatNumber(float value);
std::string FormatNumber(double value);

// The printed form of one field of an inspectable object, or nullopt when it has no such field.
template <typename T>
std::optional<std::string> PrintField(T& inspectable, const std::string& field);
// Sets one field from text; returns an error text, or "" on success.
template <typename T>
std::string SetField(T& inspectable, const std::string& field, const std::string& text);

// Visitor that finds a field by name and prints it.
class PrintVisitor final : public FieldVisitor {
 public:
  explicit PrintVisitor(std::string name) : name_(std::move(name)) {}
  void Field(const char* name, int32_t& v) override;
  void Field(const char* name, float& v) override;
  void Field(const char* name, bool& v) override;
  void Field(const char* name, std::string& v) override;
  void Field(const char* name, std::vector<int32_t>& v) override;
  void Field(const char* name, std::vector<float>& v) override;
  void Field(const char* name, Vec3& v) override;
  using FieldVisitor::Field;
  const std::optional<std::string>& result() const { return result_; }

 private:
  bool Match(const char* name) const { return !result_ && name_ == name; }
  std::string name_;
  std::optional<std::string> result_;
};

// Visitor that finds a field by name and parses text into it.
class SetVisitor final : public FieldVisitor {
 public:
  SetVisitor(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}
  void Field(const char* name, int32_t& v) override;
  void Field(const char* name, float& v) override;
  void Field(const char* name, bool& v) override;
  void Field(const char* name, std::string& v) override;
  void Field(const char* name, std::vector<int32_t>& v) override;
  void Field(const char* name, std::vector<float>& v) override;
  void Field(const char* name, Vec3& v) override;
  using FieldVisitor::Field;
  bool found() const { return found_; }
  const std::string& error() const { return error_; }

 private:
  bool Match(const char* name);
  std::string name_, text_, error_;
  bool found_ = false;
};

// Visitor that lists every field as "name=value" (the developer overlay).
class ListVisitor final : public FieldVisitor {
 public:
  void Field(const char* name, int32_t& v) override;
  void Field(const char* name, float& v) override;
  void Field(const char* name, bool& v) override;
  void Field(const char* name, std::string& v) override;
  void Field(const char* name, std::vector<int32_t>& v) override;
  void Field(const char* name, std::vector<float>& v) override;
  void Field(const char* name, Vec3& v) override;
  using FieldVisitor::Field;
  std::vector<std::pair<std::string, std::string>> fields;
};

template <typename T>
std::optional<std::string> PrintField(T& inspectable, const std::string& field) {
  PrintVisitor v(field);
  inspectable.Inspect(v);
  return v.result();
}

template <typename T>
std::string SetField(T& inspectable, const std::string& field, const std::string& text) {
  SetVisitor v(field, text);
  inspectable.Inspect(v);
  if (!v.found()) return "no field " + field;
  return v.error();
}

}  // namespace sv
