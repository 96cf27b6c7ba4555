#pragma once

// A running chip discount: start and end in server seconds, the discount in percent.
class DiscountData {
public:
    DiscountData() = default;
    DiscountData(int startTime, int endTime, int percent) : start_(startTime), end_(endTime), percent_(percent) {}

    int getDiscountStartT() const { return start_; }
    void setDiscountStartT(int value) { start_ = value; }
    int getDiscountEndT() const { return end_; }
    void setDiscountEndT(int value) { end_ = value; }
    int getDiscountNum() const { return percent_; }
    void setDiscountNum(int value) { percent_ = value; }

private:
    int start_ = 0;
    int end_ = 0;
    int percent_ = 0;
};
