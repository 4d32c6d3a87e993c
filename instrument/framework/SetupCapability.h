/*
 * Holds plain values and borrowed pointers: a sync range with its number of decimals for the
 * internal and the manual setting, and one pointer for each choice list. Setters store what they
 * get and getters hand it back, with no check and no link between them. The lists are filled
 * elsewhere and hung in here, so whoever reads a choice follows the pointer to the owner's live
 * list. That owner must keep the lists alive as long as this object or a copy of it is in use.
 */
#pragma once
// What a model lets the user select: the sync limits and the eleven choice lists. The lists belong to
// the strategy; this object only points at them.

class CapIterator;

// Copying is member by member, so a copy has its own limits but points at the same lists; an item
// added to a list later shows up through both.
class SetupCapability {
public:
    SetupCapability() = default;
    SetupCapability(const SetupCapability&) = default;
    SetupCapability& operator=(const SetupCapability&) = default;
    // Frees none of the lists, since the pointers are borrowed.
    virtual ~SetupCapability();

    void setSyncInternalEnable(bool enable) { m_syncInternalEnable = enable; }
    bool isSyncInternalEnable() const { return m_syncInternalEnable; }
    // Neither limit is compared with the other or with the enable flag. A caller that wants a
    // valid range sets both, for example 20 and 200 with two decimals.
    void setSyncInternalMax(const float& value) { m_syncInternalMax = value; }
    float getSyncInternalMax() const { return m_syncInternalMax; }
    void setSyncInternalMin(const float& value) { m_syncInternalMin = value; }
    float getSyncInternalMin() const { return m_syncInternalMin; }
    void setSyncManualEnable(bool enable) { m_syncManualEnable = enable; }
    bool isSyncManualEnable() const { return m_syncManualEnable; }
    // One pair of manual limits serves every speed.
    void setSyncManualMax(const float& value) { m_syncManualMax = value; }
    float getSyncManualMax() const { return m_syncManualMax; }
    void setSyncManualMin(const float& value) { m_syncManualMin = value; }
    float getSyncManualMin() const { return m_syncManualMin; }
    // Decimals shown for the values.
    void setSyncInternalDigit(int digits) { m_syncInternalDigit = digits; }
    int getSyncInternalDigit() const { return m_syncInternalDigit; }
    void setSyncManualDigit(int digits) { m_syncManualDigit = digits; }
    int getSyncManualDigit() const { return m_syncManualDigit; }

    // Registering a second list only replaces the pointer; the first one is neither cleared nor
    // deleted.
    void setListMode(CapIterator* list) { m_listMode = list; }
    // Null until a list is registered, so a reader checks for null before walking it. The walking
    // position lives in the list itself and is shared by everyone who holds the pointer.
    CapIterator* getListMode() const { return m_listMode; }
    void setListLens(CapIterator* list) { m_listLens = list; }
    CapIterator* getListLens() const { return m_listLens; }
    void setListArea(CapIterator* list) { m_listArea = list; }
    CapIterator* getListArea() const { return m_listArea; }
    void setListSpeed(CapIterator* list) { m_listSpeed = list; }
    CapIterator* getListSpeed() const { return m_listSpeed; }
    void setListSync(CapIterator* list) { m_listSync = list; }
    CapIterator* getListSync() const { return m_listSync; }
    void setListCalList(CapIterator* list) { m_listCalList = list; }
    CapIterator* getListCalList() const { return m_listCalList; }
    void setListCalMode(CapIterator* list) { m_listCalMode = list; }
    CapIterator* getListCalMode() const { return m_listCalMode; }
    void setListObserver(CapIterator* list) { m_listObserver = list; }
    CapIterator* getListObserver() const { return m_listObserver; }
    void setListIlluminant(CapIterator* list) { m_listIlluminant = list; }
    CapIterator* getListIlluminant() const { return m_listIlluminant; }
    void setListNd(CapIterator* list) { m_listNd = list; }
    CapIterator* getListNd() const { return m_listNd; }
    void setListInsertNd(CapIterator* list) { m_listInsertNd = list; }
    CapIterator* getListInsertNd() const { return m_listInsertNd; }

private:
    bool m_syncInternalEnable = false;
    float m_syncInternalMax = 0.0F;
    float m_syncInternalMin = 0.0F;
    bool m_syncManualEnable = false;
    float m_syncManualMax = 0.0F;
    float m_syncManualMin = 0.0F;
    int m_syncInternalDigit = 0;
    int m_syncManualDigit = 0;
    // Null means that no list was registered, which differs from a registered list with no items.
    CapIterator* m_listMode = nullptr;
    CapIterator* m_listLens = nullptr;
    CapIterator* m_listArea = nullptr;
    CapIterator* m_listSpeed = nullptr;
    CapIterator* m_listSync = nullptr;
    CapIterator* m_listCalList = nullptr;
    CapIterator* m_listCalMode = nullptr;
    CapIterator* m_listObserver = nullptr;
    CapIterator* m_listIlluminant = nullptr;
    CapIterator* m_listNd = nullptr;
    CapIterator* m_listInsertNd = nullptr;
};
