#pragma once

namespace vorlane {

/// A day of the calendar.
struct Date {
    int weekday;  ///< 0 Sunday to 6 Saturday.
    int month;    ///< 0 January to 11 December.
    int day;      ///< 1 to 31.
};

/// Tells the day.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Date today() const = 0;
};

/// The device's clock, in its own time zone.
class DeviceClock : public Clock {
public:
    Date today() const override;
};

}  // namespace vorlane
