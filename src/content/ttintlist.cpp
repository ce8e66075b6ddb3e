#include "ttintlist.h"

#include "exceptions.h"

int TTIntList::Items(int index) const
{
    if (index < 0 || index >= m_items.size())
        throw EListError(index);
    return m_items.at(index);
}
