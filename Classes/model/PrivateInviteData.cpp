/*
 * Compares two invitations field by field and stops at the first difference.
 */
#include "model/PrivateInviteData.h"

bool PrivateInviteData::isSimple(const PrivateInviteData& other) const
{
    // needCipher_ is not compared, so invitations with equal passwords match even when
    // setNeedCipher made their flags differ.
    return fromUid_ == other.fromUid_ && serverHost_ == other.serverHost_ && serverPort_ == other.serverPort_ &&
           deskConfigId_ == other.deskConfigId_ && deskId_ == other.deskId_ && stake_ == other.stake_ &&
           cipher_ == other.cipher_;
}
