#include "drivers/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

#include "month/holidays.h"

namespace myancal {
namespace {

constexpr std::size_t kHelpWidth = 100;

// Ends a parse from inside CLI11's callbacks with what to print.
struct Stop {
  int status;
  std::string out, err;
};

// A word of the line between quotes, its control characters written out: a mistake stays on
// one line whatever was typed.
std::string in_quotes(std::string_view word) {
  std::string text = "'";
  for (const char c : word) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      text += "\\n";
    } else if (c == '\t') {
      text += "\\t";
    } else if (byte < 0x20 || byte == 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      text += hex;
    } else {
      text += c;
    }
  }
  return text + "'";
}

template <class T>
using Reader = std::optional<T> (*)(std::string_view text, std::string& reason);

// One command on top of its CLI11 app. Every word, value and flag is checked in CLI11's
// callback with a reader of option_values.h, so each mistake is worded here, once.
class CommandDecl {
 public:
  enum Presence { required, optional };

  CommandDecl(CLI::App& app, std::string name, std::string summary, Command options)
      : app_(app),
        name_(std::move(name)),
        summary_(std::move(summary)),
        options_(std::move(options)) {
    app_.set_help_flag();  // the own ones below stop the parse where they stand
  }

  template <class Options>
  Options& options() {
    return std::get<Options>(options_);
  }
  const Command& command() const { return options_; }
  CLI::App& app() const { return app_; }
  const std::string& name() const { return name_; }
  const std::string& summary() const { return summary_; }

  // A word in its place on the line, such as a file or a month.
  template <class T, class Into>
  void word(const std::string& name, const std::string& help, Reader<T> read, Into& into,
            Presence presence = required) {
    CLI::Option* o = app_.add_option(
        name,
        [this, name, read, &into](const CLI::results_t& r) {
          into = checked(name, r.front(), read);
          return true;
        },
        help);
    o->required(presence == required);
  }

  // `--name VALUE`, at most once.
  template <class T, class Into>
  void value(const std::string& name, const std::string& meta, const std::string& help,
             Reader<T> read, Into& into) {
    app_.add_option(
            name,
            [this, name, read, &into](const CLI::results_t& r) {
              if (r.size() > 1) fail(name + " given twice");
              into = checked(name, r.front(), read);
              return true;
            },
            help)
        ->option_text(meta)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  }

  // `--name`, at most once.
  void flag(const std::string& name, const std::string& help, bool& into) {
    app_.add_option(
            name,
            [this, name, &into](const CLI::results_t& r) {
              if (r.size() > 1) fail(name + " given twice");
              if (r.front() != "true") fail(name + " takes no value");
              into = true;
              return true;
            },
            help)
        ->expected(0)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  }

  // Runs after every value is in: fills what depends on other values and checks the rules
  // between them; returns the mistake, or nothing.
  void finish(std::function<std::string()> step) { finish_ = std::move(step); }
  void run_finish() const {
    if (!finish_) return;
    const std::string mistake = finish_();
    if (!mistake.empty()) fail(mistake);
  }

  // --help and --version act where they stand, before any value is checked: a bad value
  // next to them does not hide the help.
  void add_help_and_version(std::function<std::string()> help_text) {
    stop("--help", "prints this help", std::move(help_text));
    stop("--version", "prints the program's version", [] { return std::string(kVersionLine); });
  }

  [[noreturn]] void fail(const std::string& mistake) const {
    throw Stop{2, "", prefix() + mistake + '\n' + "usage: " + join(synopsis()) + '\n'};
  }

  // The first required word that the line lacks.
  std::string missing_word() const {
    for (const CLI::Option* o : app_.get_options()) {
      if (o->get_positional() && o->get_required() && o->count() == 0) {
        return "needs " + o->get_name(true) + ", " + o->get_description();
      }
    }
    return "a word is missing";
  }

  // "myancal render FILE.png [--at INSTANT] ..." in parts.
  std::vector<std::string> synopsis() const {
    std::vector<std::string> parts = {"myancal"};
    if (!name_.empty()) parts.push_back(name_);
    for (const CLI::Option* o : app_.get_options()) {
      if (!o->get_positional()) continue;
      const std::string word = o->get_name(true);
      parts.push_back(o->get_required() ? word : "[" + word + "]");
    }
    for (const CLI::Option* o : app_.get_options()) {
      if (o->get_positional() || o->get_trigger_on_parse()) continue;
      const std::string meta = o->get_option_text();
      parts.push_back("[" + o->get_name() + (meta.empty() ? "" : " " + meta) + "]");
    }
    return parts;
  }

  // The words and options with what each does, one a line.
  std::string table() const {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const bool positional : {true, false}) {
      for (const CLI::Option* o : app_.get_options()) {
        if (o->get_positional() != positional) continue;
        const std::string meta = o->get_option_text();
        rows.emplace_back(
            positional ? o->get_name(true) : o->get_name() + (meta.empty() ? "" : " " + meta),
            o->get_description());
      }
    }
    std::size_t width = 0;
    for (const auto& row : rows) width = std::max(width, row.first.size());
    std::string text;
    for (const auto& [left, right] : rows) {
      text += "  " + left + std::string(width - left.size() + 3, ' ') + right + '\n';
    }
    return text;
  }

  std::string help() const { return wrap("usage: ", synopsis()) + summary_ + "\n\n" + table(); }

  static std::string join(const std::vector<std::string>& parts) {
    std::string line;
    for (const std::string& p : parts) line += (line.empty() ? "" : " ") + p;
    return line;
  }

  // Breaks the parts into lines of kHelpWidth at most, continued under the command's first
  // word.
  std::string wrap(const std::string& lead, const std::vector<std::string>& parts) const {
    const std::size_t head = name_.empty() ? 1 : 2;
    std::string line = lead;
    for (std::size_t i = 0; i < std::min(head, parts.size()); ++i) {
      line += (i ? " " : "") + parts[i];
    }
    const std::size_t indent = line.size() + 1;
    std::string text;
    for (std::size_t i = head; i < parts.size(); ++i) {
      if (line.size() + 1 + parts[i].size() > kHelpWidth) {
        text += line + '\n';
        line = std::string(indent - 1, ' ');
      }
      line += ' ' + parts[i];
    }
    return text + line + '\n';
  }

 private:
  std::string prefix() const { return name_.empty() ? "myancal: " : "myancal " + name_ + ": "; }

  template <class T>
  T checked(const std::string& name, const std::string& text, Reader<T> read) const {
    std::string reason;
    std::optional<T> v = read(text, reason);
    if (!v) fail(name + " " + in_quotes(text) + ": " + reason);
    return std::move(*v);
  }

  void stop(const std::string& name, const std::string& help, std::function<std::string()> text) {
    app_.add_option(
            name,
            [text](const CLI::results_t&) -> bool {
              throw Stop{0, text(), ""};
            },
            help)
        ->expected(0)
        ->trigger_on_parse();
  }

  CLI::App& app_;
  std::string name_;
  std::string summary_;
  Command options_;
  std::function<std::string()> finish_;
};

std::string month_text(YearMonth ym) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d", ym.year, ym.month);
  return text;
}

// The options that more than one command takes.

void add_start_options(CommandDecl& c, std::optional<std::int64_t>& at_ms,
                       std::optional<std::string>& zone) {
  c.value("--at", "INSTANT", "start at this instant, YYYY-MM-DDTHH:MM:SSZ (UTC; default now)",
          read_instant, at_ms);
  c.value("--tz", "ZONE", "the device's time zone for its date, a zone under /usr/share/zoneinfo",
          read_time_zone, zone);
}

void add_ads_option(CommandDecl& c, bool& ads_off) {
  c.value("--ads", "on|off", "off: an ad network that never answers (default on)", read_ads_off,
          ads_off);
}

void add_holidays_option(CommandDecl& c, std::optional<std::string>& file) {
  c.value("--holidays", "FILE", "your own days over the built-in ones (the README has the format)",
          read_text, file);
}

template <class Into>
void add_lang_option(CommandDecl& c, Into& lang, const std::string& help) {
  c.value("--lang", "my|en", help, read_lang, lang);
}

// The commands, one function each.

void define_window(CommandDecl& c, WindowOptions& o) {
  add_start_options(c, o.at_ms, o.zone);
  add_ads_option(c, o.ads_off);
  c.value("--holidays", "FILE", "your own days, in place of ~/.config/myancal/holidays.tsv",
          read_text, o.holidays_file);
  add_lang_option(c, o.lang, "the language of every text: my Burmese, en English (default my)");
}

void define_render(CommandDecl& c, RenderOptions& o) {
  c.word("FILE.png", "the PNG file to write", read_text, o.png);
  add_start_options(c, o.at_ms, o.zone);
  c.value("--page", "0|1", "start on the calendar (0) or the omen face (1)", read_page, o.page);
  c.value("--frames", "N", "frames to run, 1/60 s each (default 1)", read_frames, o.frames);
  c.value("--events", "FILE", "scripted input, one event a line (the README lists them)", read_text,
          o.events_file);
  c.flag("--state", "print links opened, dialogs shown and files saved, then the final state",
         o.state);
  c.flag("--trace-ads", "print every ad-network call and notification with its frame", o.trace_ads);
  add_ads_option(c, o.ads_off);
  c.value("--draw-list", "FILE.txt", "also write the last frame's draw calls, one a line",
          read_text, o.draw_list);
  add_holidays_option(c, o.holidays_file);
  c.value("--size", "WxH", "the drawing area; taller than wide is portrait (default 1918x1080)",
          read_area_size, o.size);
  add_lang_option(c, o.lang, "the language of every text: my Burmese, en English (default my)");
}

void define_dump(CommandDecl& c, DumpOptions& o) {
  c.word("FROM", "the first month, YYYY-MM (years 0001..9999)", read_year_month, o.from);
  c.word("TO", "the last month, YYYY-MM", read_year_month, o.to);
  c.flag("--details",
         "add the sabbath, the astrological days, the estimated holiday slots and the Thingyan "
         "moments",
         o.details);
  add_holidays_option(c, o.holidays_file);
  add_lang_option(c, o.lang,
                  "the language of the text columns: my Burmese, en English (default my)");
  c.finish([&o]() -> std::string {
    if (o.from <= o.to) return {};
    return "FROM " + month_text(o.from) + " comes after TO " + month_text(o.to);
  });
}

void define_ics(CommandDecl& c, IcsOptions& o) {
  c.word("FROM_YEAR",
         "the first year, " + std::to_string(kFirstHolidayYear) + ".." +
             std::to_string(kLastHolidayYear),
         read_holiday_year, o.from_year);
  c.word("TO_YEAR", "the last year (default FROM_YEAR)", read_holiday_year, o.to_year,
         CommandDecl::optional);
  add_holidays_option(c, o.holidays_file);
  add_lang_option(c, o.lang,
                  "the language of the summaries and descriptions: my Burmese (Unicode), en "
                  "English (default my)");
  c.finish([&o]() -> std::string {
    if (o.to_year == 0) o.to_year = o.from_year;  // one year
    if (o.from_year <= o.to_year) return {};
    return "FROM_YEAR " + std::to_string(o.from_year) + " comes after TO_YEAR " +
           std::to_string(o.to_year);
  });
}

void define_gregorian(CommandDecl& c, GregorianOptions& o) {
  c.word("ME_YEAR", "the Myanmar Era year of the day itself", read_date_number, o.era_year);
  c.word("MONTH", "1..12 Tagu..Tabaung, 13 First Waso, 14 Second Waso", read_date_number, o.month);
  c.word("DAY", "1..15 waxing, 16..29 waning (day n - 15), 30 the new moon", read_date_number,
         o.day);
}

class Parser {
 public:
  Parser() : app_("", "myancal") {
    app_.set_help_flag();
    app_.require_subcommand(0, 1);
    add<WindowOptions>("", "the Myanmar calendar in a window", define_window);
    add<RenderOptions>("render", "draws the app without a display and writes its last frame as PNG",
                       define_render);
    add<DumpOptions>("dump", "writes the months FROM..TO as TSV, a line a day", define_dump);
    add<IcsOptions>("ics", "writes the holidays of the years as an iCalendar file", define_ics);
    add<GregorianOptions>("gregorian",
                          "prints the Gregorian day of a Myanmar date, both when its Era year "
                          "holds it twice",
                          define_gregorian);
  }

  CommandLine parse(const std::vector<std::string>& args) {
    try {
      parse_words(args);
      const CommandDecl& decl = chosen();
      if (&decl != &window()) {
        for (const CLI::Option* o : app_.get_options()) {
          if (o->count() > 0) {
            decl.fail(o->get_name() + " stands before '" + decl.name() +
                      "'; the options of a command follow its name");
          }
        }
      }
      decl.run_finish();
      return {decl.command(), 0, "", ""};
    } catch (const Stop& stop) {
      return {std::nullopt, stop.status, stop.out, stop.err};
    }
  }

 private:
  template <class Options>
  void add(const std::string& name, const std::string& summary,
           void (*define)(CommandDecl&, Options&)) {
    CLI::App& app = name.empty() ? app_ : *app_.add_subcommand(name, summary);
    CommandDecl& decl =
        *decls_.emplace_back(std::make_unique<CommandDecl>(app, name, summary, Options{}));
    define(decl, decl.options<Options>());
    if (name.empty()) {
      decl.add_help_and_version([this] { return main_help(); });
    } else {
      decl.add_help_and_version([&decl] { return decl.help(); });
    }
  }

  // CLI11's own mistakes, in this program's words. A word that fits nowhere is named before
  // a value or a word that is wrong or missing: it is likelier the cause of both.
  void parse_words(const std::vector<std::string>& args) {
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
      app_.parse(reversed);
    } catch (const Stop& stop) {
      if (stop.status != 0 && app_.remaining_size(true) > 0) fail_on_extra_word();
      throw;
    } catch (const CLI::ExtrasError&) {
      fail_on_extra_word();
    } catch (const CLI::RequiredError&) {
      if (app_.remaining_size(true) > 0) fail_on_extra_word();
      chosen().fail(chosen().missing_word());
    } catch (const CLI::ArgumentMismatch&) {
      if (app_.remaining_size(true) > 0) fail_on_extra_word();
      // Values are taken whatever they look like, so only the last word can lack its value.
      const std::string last = args.empty() ? "" : args.back();
      chosen().fail(last.substr(0, last.find('=')) + " needs a value");
    } catch (const CLI::ParseError& e) {
      chosen().fail(e.what());
    }
  }

  [[noreturn]] void fail_on_extra_word() const {
    const bool in_window = app_.remaining_size(false) > 0;
    const CommandDecl& decl = in_window ? window() : chosen();
    std::vector<std::string> extra = app_.remaining(true);
    std::erase(extra, "--");  // kept by CLI11, though it is no mistake
    const std::string word = extra.empty() ? "" : extra.front();
    if (word.size() > 1 && word[0] == '-') decl.fail("unknown option " + in_quotes(word));
    decl.fail((in_window ? "unknown command " : "unexpected argument ") + in_quotes(word));
  }

  const CommandDecl& window() const { return *decls_.front(); }
  const CommandDecl& chosen() const {
    for (const CLI::App* sub : app_.get_subcommands()) {
      for (const auto& decl : decls_) {
        if (&decl->app() == sub) return *decl;
      }
    }
    return window();
  }

  std::string main_help() const {
    std::string text;
    for (const auto& decl : decls_) {
      text += decl->wrap(&decl == &decls_.front() ? "usage: " : "       ", decl->synopsis());
    }
    text += "       myancal [COMMAND] --help | --version\n";
    text += window().summary() + "; its options:\n\n" + window().table() + "\ncommands:\n";
    std::size_t width = 0;
    for (const auto& decl : decls_) width = std::max(width, decl->name().size());
    for (std::size_t i = 1; i < decls_.size(); ++i) {
      const std::string& name = decls_[i]->name();
      text += "  " + name + std::string(width - name.size() + 3, ' ') + decls_[i]->summary() + '\n';
    }
    return text + "`myancal COMMAND --help` tells the options of a command.\n";
  }

  CLI::App app_;
  std::vector<std::unique_ptr<CommandDecl>> decls_;  // the window first
};

}  // namespace

CommandLine parse_command_line(const std::vector<std::string>& args) {
  return Parser().parse(args);
}

}  // namespace myancal
