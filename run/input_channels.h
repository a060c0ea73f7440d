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
  // standardInput: the descriptor of standard input, not owned.
  // variableValue: the value of the channel's variable (FORT5, FOR_READ).
  // files: the table's, which outlives the channel; `slot` is this
  // channel's place in it.
  ConsoleInputChannel(int unit, int standardInput, const std::string& variableValue,
                      ChannelFiles* files, ChannelFile slot);

  // A redirected channel opens its file at the first read, and raises
  // when it cannot.
  bool readLine(char* buf, std::size_t keep, std::size_t* length,
                Status* status) override;
  int unit() const override { return unit_; }
  const std::string& fileName() const override;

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
  bool readLine(char* buf, std::size_t keep, std::size_t* length,
                Status* status) override;
  int unit() const override { return kInputFileUnit; }
  const std::string& fileName() const override;

  std::optional<FileLineSource> file;

 private:
  std::string noName_;
};

#endif  // PAWEDGE_RUN_INPUT_CHANNELS_H_
