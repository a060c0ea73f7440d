// The channels that read: the console input (unit 5) and the default
// console input (unit -4) on standard input or the file their variable
// names, and the input file (unit 7). They belong to the run's thread.
#ifndef PAWEDGE_RUN_INPUT_CHANNELS_H_
#define PAWEDGE_RUN_INPUT_CHANNELS_H_

#include <cstddef>
#include <optional>
#include <string>

#include "input/descriptor_line_sources.h"
#include "input/line_source.h"
#include "run/channel_files.h"
#include "run/console_redirect.h"

// Units 5 and -4: standard input, or the file their variable names.
class ConsoleInputChannel final : public LineSource {
 public:
  // files: the table's, which outlives the channel; `slot` is this
  // channel's place in it.
  ConsoleInputChannel(int unit, int standardInput, const std::string& variableValue,
                      ChannelFiles* files, ChannelFile slot)
      : unit_(unit),
        redirect_(redirectFor(variableValue)),
        console_(standardInput, unit, "CONIN$"),
        files_(files),
        slot_(slot) {
    if (redirect_.active && redirect_.status == NameStatus::kOk) {
      files_->named(slot_, redirect_.fullPath);
    }
  }

  bool readLine(char* buf, std::size_t keep, std::size_t* length) override {
    if (!redirect_.active) return console_.readLine(buf, keep, length);
    if (!file_) open();
    return file_->readLine(buf, keep, length);
  }
  int unit() const override { return unit_; }
  const std::string& fileName() const override {
    return redirect_.active ? redirect_.fullPath : console_.fileName();
  }

 private:
  // The redirected file, opened at the first read; raises when it cannot
  // be opened, or when a channel writes it.
  void open();

  int unit_;
  Redirect redirect_;
  ConsoleLineSource console_;
  ChannelFiles* files_;
  ChannelFile slot_;
  std::optional<FileLineSource> file_;
};

// Unit 7: nothing until connectInputFile; reads as ended until then.
class InputChannel final : public LineSource {
 public:
  bool readLine(char* buf, std::size_t keep, std::size_t* length) override {
    return file ? file->readLine(buf, keep, length) : false;
  }
  int unit() const override { return kInputFileUnit; }
  const std::string& fileName() const override { return file ? file->fileName() : noName_; }

  std::optional<FileLineSource> file;

 private:
  std::string noName_;
};

#endif  // PAWEDGE_RUN_INPUT_CHANNELS_H_
