#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace myancal {

// A notification of the ad network: keys "id", "type" and "loaded".
class AdNotification {
 public:
  AdNotification() = default;
  AdNotification(int id, std::string_view type, int loaded);

  void set(std::string_view key, std::string_view value) { values_[std::string(key)] = value; }
  // The value of a key; empty when there is none.
  std::string_view text(std::string_view key) const;
  // The value as a whole number; 0 when it is missing or not a number.
  long number(std::string_view key) const;

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

// What the ad controller drives. Calls return at once; outcomes arrive as notifications,
// which the frame loop takes after the updates and hands to the controller.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  virtual void initialise(std::string_view interstitial_unit, std::string_view app_id) = 0;
  virtual void load_interstitial() = 0;
  virtual void show_interstitial() = 0;
  virtual void add_banner(std::string_view banner_unit, int kind) = 0;
  virtual void move_banner(int x, int y) = 0;  // GUI pixels
  virtual int banner_height() = 0;             // GUI pixels

  // Called once a frame, after the updates: the frame passes, then what is due is taken.
  virtual void next_frame() {}
  virtual void take_notifications(std::vector<AdNotification>& out) = 0;
};

}  // namespace myancal
