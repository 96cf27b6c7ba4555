/*
 * Stores the three values as given, without checking seats or amount.
 */
#include "model/AccountData.h"

AccountData::AccountData(int fromSeat, int toSeat, int64_t coinNum)
    : fromSeat_(fromSeat), toSeat_(toSeat), coinNum_(coinNum)
{
}
