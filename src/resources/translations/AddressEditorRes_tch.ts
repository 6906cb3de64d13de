<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>StringTable</name>
    <message>
        <source>Do you want to delete the selected data?</source>
        <translation>是否刪除所選資料?</translation>
    </message>
    <message>
        <source>Finished searching to the end. Do you want to continue searching from the beginning?</source>
        <translation>已搜尋到結尾。是否從頭繼續搜尋?</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Communication failure. Please check the cable connection to Device.</source>
        <translation>通訊失敗。請檢查與裝置的纜線連接。</translation>
    </message>
    <message>
        <source>Address book data on your PC is different from data on the device.
Do you want to overwrite the data on the device?</source>
        <translation>電腦上的通訊錄資料與裝置上的資料不同。
是否覆寫裝置上的資料?</translation>
    </message>
    <message>
        <source>Cannot add. Maximum number of members exceeded.</source>
        <translation>無法新增。已超過成員數上限。</translation>
    </message>
    <message>
        <source>Error: Maximum number of data exceeded. Delete unused data and try again.</source>
        <translation>錯誤: 已超過資料數上限。請刪除不用的資料後重試。</translation>
    </message>
    <message>
        <source>Address ID</source>
        <translation>位址 ID</translation>
    </message>
    <message>
        <source>Speed Dial</source>
        <translation>速撥</translation>
    </message>
    <message>
        <source>(%s)</source>
        <translation>(%s)</translation>
    </message>
    <message>
        <source>Address Book Editor
</source>
        <translation>通訊錄編輯器
</translation>
    </message>
    <message>
        <source>Do you want to cancel changes and create new PC Fax Address Book file?</source>
        <translation>是否放棄變更並新增 PC 傳真通訊錄檔案?</translation>
    </message>
    <message>
        <source>Do you want to cancel changes and open PC Fax Address Book file?</source>
        <translation>是否放棄變更並開啟 PC 傳真通訊錄檔案?</translation>
    </message>
    <message>
        <source>Subject Line</source>
        <translation>主旨</translation>
    </message>
    <message>
        <source>Message Body</source>
        <translation>內文</translation>
    </message>
    <message>
        <source>The Printer Address Book cannot be accessed when the scanner is being used.</source>
        <translation>掃描器使用中時無法存取印表機通訊錄。</translation>
    </message>
    <message>
        <source>Cannot save because Address Book is being used by the device.
Wait a while and then try again.</source>
        <translation>裝置正在使用通訊錄,無法儲存。
請稍候再試。</translation>
    </message>
    <message>
        <source>Pelmora Quillon518</source>
        <translation>Pelmora Quillon518</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>注意:</translation>
    </message>
    <message>
        <source>001 - 008 can be used as Speed Dial IDs.</source>
        <translation>001 - 008 可用作速撥 ID。</translation>
    </message>
    <message>
        <source>No response from the device.  Check the power supply or the cable of the device.  If the device is in use, please wait until it is released.</source>
        <translation>裝置沒有回應。請檢查裝置的電源或纜線。如果裝置正在使用,請等待其釋放。</translation>
    </message>
    <message>
        <source>Do you want to try connecting to the same device again with the same connection method?</source>
        <translation>是否使用相同的連線方式再次連線同一裝置?</translation>
    </message>
    <message>
        <source>If you select No, you can change the connection method and try again.</source>
        <translation>如果選擇「否」,可以變更連線方式後重試。</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>位址</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>The address book will be sent to %d device(s).  Are you sure?</source>
        <translation>通訊錄將傳送到 %d 台裝置。確定嗎?</translation>
    </message>
    <message>
        <source>A device with the same IP Address already exists.</source>
        <translation>已存在相同 IP 位址的裝置。</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Password Authentication Error</source>
        <translation>密碼驗證錯誤</translation>
    </message>
    <message>
        <source>The Fax Address Book cannot be updated due to a fax waiting in the delay queue.</source>
        <translation>由於有傳真在延遲佇列中等待,無法更新傳真通訊錄。</translation>
    </message>
    <message>
        <source>Process canceled.</source>
        <translation>處理已取消。</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>連線錯誤</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Data sent successfully.</source>
        <translation>資料傳送成功。</translation>
    </message>
    <message>
        <source>Some printers cannot be updated. See Status column in the list.</source>
        <translation>部分印表機無法更新。請查看清單中的狀態欄。</translation>
    </message>
    <message>
        <source>Update New file. SMB Quick Setting file has defect.  
 Browse for Help about this constraint.</source>
        <translation>更新新檔案。SMB 快速設定檔案有缺陷。
有關此限制,請參閱說明。</translation>
    </message>
    <message>
        <source>Failed to save the fax changes
Of changed IDs, because some have been configured as Delayed Start. 
Reconfigure them after completing the Delayed Start.</source>
        <translation>無法儲存傳真變更
變更的 ID 中有部分已設為延遲傳送。
請在延遲傳送完成後重新設定。</translation>
    </message>
    <message>
        <source>Data maybe corrupted or incorrect format.</source>
        <translation>資料可能已損毀或格式不正確。</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>離線</translation>
    </message>
    <message>
        <source>Enter a 4-digit number.</source>
        <translation>請輸入 4 位數字。</translation>
    </message>
    <message>
        <source>Invalid IP Address.Please re-enter.</source>
        <translation>IP 位址無效。請重新輸入。</translation>
    </message>
    <message>
        <source>Unable to create the Scan Service User.</source>
        <translation>無法建立掃描服務使用者。</translation>
    </message>
    <message>
        <source>Unable to share the folder.</source>
        <translation>無法共用資料夾。</translation>
    </message>
    <message>
        <source>Account for the scanner to save the scanned images to PC</source>
        <translation>掃描器將掃描影像儲存到電腦所用的帳戶</translation>
    </message>
    <message>
        <source>Sharing for the scanner to save the scanned images to PC</source>
        <translation>掃描器將掃描影像儲存到電腦所用的共用</translation>
    </message>
    <message>
        <source>Computer (SMB)</source>
        <translation>電腦 (SMB)</translation>
    </message>
    <message>
        <source>Server (FTP)</source>
        <translation>伺服器 (FTP)</translation>
    </message>
    <message>
        <source>Group ID</source>
        <translation>群組 ID</translation>
    </message>
    <message>
        <source>Login Password</source>
        <translation>登入密碼</translation>
    </message>
    <message>
        <source>Speed Dial Number</source>
        <translation>速撥編號</translation>
    </message>
    <message>
        <source>Auto Share</source>
        <translation>自動共用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>瀏覽(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Add &gt;&gt;</source>
        <translation>新增(&amp;A) &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Delete</source>
        <translation>&lt;&lt; 刪除(&amp;D)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Address Book Editor Help</source>
        <translation>通訊錄編輯器說明</translation>
    </message>
    <message>
        <source>No help is available for this topic.</source>
        <translation>此主題沒有可用的說明。</translation>
    </message>
    <message>
        <source>Starting Address Book Editor</source>
        <translation>啟動通訊錄編輯器</translation>
    </message>
    <message>
        <source>Select the connection method to your device.
Select Offline when you only want to edit the Fax Address Book without connecting to the device.</source>
        <translation>請選擇與裝置的連線方式。
如果只想編輯傳真通訊錄而不連線裝置,請選擇「離線」。</translation>
    </message>
    <message>
        <source>Connect via &amp;USB Cable</source>
        <translation>透過 USB 纜線連線(&amp;U)</translation>
    </message>
    <message>
        <source>Connect via &amp;Network</source>
        <translation>透過網路連線(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Offline (Only PC Fax Address Book can be edited)</source>
        <translation>離線(僅可編輯 PC 傳真通訊錄)(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save this device and do not show this dialog box again.</source>
        <translation>儲存此裝置,不再顯示此對話方塊(&amp;S)。</translation>
    </message>
    <message>
        <source>IP Address Settings</source>
        <translation>IP 位址設定</translation>
    </message>
    <message>
        <source>To select a printer, enter its IP Address or search one from the network.</source>
        <translation>要選擇印表機,請輸入其 IP 位址或從網路中搜尋。</translation>
    </message>
    <message>
        <source>IP &amp;Address :</source>
        <translation>IP 位址(&amp;A):</translation>
    </message>
    <message>
        <source>&amp;Search all printers from the network</source>
        <translation>從網路中搜尋所有印表機(&amp;S)</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>Sea&amp;rch again</source>
        <translation>重新搜尋(&amp;R)</translation>
    </message>
    <message>
        <source>Search &amp;Criteria...</source>
        <translation>搜尋條件(&amp;C)...</translation>
    </message>
    <message>
        <source>Search Criteria</source>
        <translation>搜尋條件</translation>
    </message>
    <message>
        <source>Subnet &amp;Address :</source>
        <translation>子網路位址(&amp;A):</translation>
    </message>
    <message>
        <source>Search &amp;Time :</source>
        <translation>搜尋時間(&amp;T):</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>&amp;Community Name :</source>
        <translation>社群名稱(&amp;C):</translation>
    </message>
    <message>
        <source>Enter a value within the range of 1 - 60 seconds for Search Time.</source>
        <translation>請為搜尋時間輸入 1 - 60 秒範圍內的值。</translation>
    </message>
    <message>
        <source>Unable to connect to the device</source>
        <translation>無法連線到裝置</translation>
    </message>
    <message>
        <source>Unable to retrieve address data from the device.
The cable may be disconnected, or the power may be off.
Only PC Fax Address Book will be shown.</source>
        <translation>無法從裝置取得位址資料。
纜線可能已中斷,或電源可能已關閉。
將只顯示 PC 傳真通訊錄。</translation>
    </message>
    <message>
        <source>&amp;Do not show this message again.</source>
        <translation>不再顯示此訊息(&amp;D)。</translation>
    </message>
    <message>
        <source>Environmental Settings</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>New Speed Dial Assignment</source>
        <translation>新速撥指定</translation>
    </message>
    <message>
        <source>Start from the next available &amp;smallest Speed Dial ID</source>
        <translation>從下一個可用的最小速撥 ID 開始(&amp;S)</translation>
    </message>
    <message>
        <source>Start from the next available &amp;largest Speed Dial ID</source>
        <translation>從下一個可用的最大速撥 ID 開始(&amp;L)</translation>
    </message>
    <message>
        <source>Search Setup</source>
        <translation>搜尋設定</translation>
    </message>
    <message>
        <source>Real-&amp;time</source>
        <translation>即時(&amp;T)</translation>
    </message>
    <message>
        <source>Press &amp;Enter to Start</source>
        <translation>按 Enter 鍵開始(&amp;E)</translation>
    </message>
    <message>
        <source>Reset &quot;&amp;Do not show this message again&quot;</source>
        <translation>重設「不再顯示此訊息」(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Check for Updated Information</source>
        <translation>檢查更新資訊(&amp;C)</translation>
    </message>
    <message>
        <source>Connect to Ano&amp;ther Device...</source>
        <translation>連線到其他裝置(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;New PC Fax Address Book File...</source>
        <translation>新增 PC 傳真通訊錄檔案(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Open PC Fax Address Book File...</source>
        <translation>開啟 PC 傳真通訊錄檔案(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>匯入(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>匯出(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Backup Printer Address Book...</source>
        <translation>備份印表機通訊錄(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Restore Printer Address Book...</source>
        <translation>還原印表機通訊錄(&amp;R)...</translation>
    </message>
    <message>
        <source>Distrib&amp;ute Address Book...</source>
        <translation>發佈通訊錄(&amp;U)...</translation>
    </message>
    <message>
        <source>Save &amp;All</source>
        <translation>全部儲存(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <source>Save P&amp;rinter Address Book</source>
        <translation>儲存印表機通訊錄(&amp;R)</translation>
    </message>
    <message>
        <source>Save &amp;PC Fax Address Book</source>
        <translation>儲存 PC 傳真通訊錄(&amp;P)</translation>
    </message>
    <message>
        <source>Save &amp;PC Fax Address Book as...</source>
        <translation>PC 傳真通訊錄另存新檔(&amp;P)...</translation>
    </message>
    <message>
        <source>En&amp;vironmental Settings...</source>
        <translation>環境設定(&amp;V)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>復原(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼上(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>刪除(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全選(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Search...</source>
        <translation>搜尋(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>檢視(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>工具列(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>標準(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;earch</source>
        <translation>搜尋(&amp;E)</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>狀態列(&amp;B)</translation>
    </message>
    <message>
        <source>S&amp;ort</source>
        <translation>排序(&amp;O)</translation>
    </message>
    <message>
        <source>T&amp;ype</source>
        <translation>類型(&amp;Y)</translation>
    </message>
    <message>
        <source>Register / Gro&amp;up</source>
        <translation>登錄 / 群組(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;ID</source>
        <translation>ID(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>名稱(&amp;N)</translation>
    </message>
    <message>
        <source>Register / Group In&amp;formation</source>
        <translation>登錄 / 群組資訊(&amp;F)</translation>
    </message>
    <message>
        <source>Upd&amp;ated On</source>
        <translation>更新時間(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Phone Number</source>
        <translation>電話號碼(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;EMail Address</source>
        <translation>電子郵件地址(&amp;E)</translation>
    </message>
    <message>
        <source>Ser&amp;ver Name / IP Address</source>
        <translation>伺服器名稱 / IP 位址(&amp;V)</translation>
    </message>
    <message>
        <source>Se&amp;rver Type</source>
        <translation>伺服器類型(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Share Name</source>
        <translation>共用名稱(&amp;S)</translation>
    </message>
    <message>
        <source>Pat&amp;h</source>
        <translation>路徑(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Login Name</source>
        <translation>登入名稱(&amp;L)</translation>
    </message>
    <message>
        <source>P&amp;ort Number</source>
        <translation>連接埠號碼(&amp;O)</translation>
    </message>
    <message>
        <source>Co&amp;mpany</source>
        <translation>公司(&amp;M)</translation>
    </message>
    <message>
        <source>No&amp;te</source>
        <translation>備註(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Customize View...</source>
        <translation>自訂檢視(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Tool</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新增(&amp;N)</translation>
    </message>
    <message>
        <source>%s is shared as %s. File(s) in this folder may be in use. Deleting the data will cancel folder sharing. Do you still want to disable folder sharing?</source>
        <translation>%s 已共用為 %s。此資料夾中的檔案可能正在使用中。刪除資料將取消資料夾共用。仍要停用資料夾共用嗎？</translation>
    </message>
    <message>
        <source>New (&amp;Printer Address Book)</source>
        <translation>新增(印表機通訊錄)(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Fax</source>
        <translation>傳真(&amp;F)</translation>
    </message>
    <message>
        <source>New &amp;Entry...</source>
        <translation>新增項目(&amp;E)...</translation>
    </message>
    <message>
        <source>New &amp;Group...</source>
        <translation>新增群組(&amp;G)...</translation>
    </message>
    <message>
        <source>&amp;EMail</source>
        <translation>電子郵件(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Server...</source>
        <translation>伺服器(&amp;S)...</translation>
    </message>
    <message>
        <source>New (P&amp;C Fax Address Book)</source>
        <translation>新增(PC 傳真通訊錄)(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>編輯(&amp;E)...</translation>
    </message>
    <message>
        <source>EMail &amp;Message Settings...</source>
        <translation>電子郵件訊息設定(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>關於(&amp;A)</translation>
    </message>
    <message>
        <source>New (Printer Address Book)</source>
        <translation>新增(印表機通訊錄)</translation>
    </message>
    <message>
        <source>New (PC Fax Address Book)</source>
        <translation>新增(PC 傳真通訊錄)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部儲存</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Save PC Fax Address Book</source>
        <translation>儲存 PC 傳真通訊錄</translation>
    </message>
    <message>
        <source>Save Printer Address Book</source>
        <translation>儲存印表機通訊錄</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <translation>新增項目...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <translation>新增群組...</translation>
    </message>
    <message>
        <source>Server...</source>
        <translation>伺服器...</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>新增...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>編輯...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>搜尋...</translation>
    </message>
    <message>
        <source>EMail Message Settings...</source>
        <translation>電子郵件訊息設定...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Pelmora &amp;Web Site</source>
        <translation>Pelmora 網站(&amp;W)</translation>
    </message>
    <message>
        <source>Customize View</source>
        <translation>自訂檢視</translation>
    </message>
    <message>
        <source>&amp;Select items</source>
        <translation>選擇項目(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Items to Display</source>
        <translation>要顯示的項目(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>重設(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>向上(&amp;U)</translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <translation>向下(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Index :</source>
        <translation>索引(&amp;I):</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>下一個(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Search Options :</source>
        <translation>搜尋選項(&amp;S):</translation>
    </message>
    <message>
        <source>Search from</source>
        <translation>搜尋方向</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>向下(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>清除(&amp;C)</translation>
    </message>
    <message>
        <source>EMail Message Settings</source>
        <translation>電子郵件訊息設定</translation>
    </message>
    <message>
        <source>Default EMail subject line and message body.</source>
        <translation>預設的電子郵件主旨和內文。</translation>
    </message>
    <message>
        <source>&amp;Subject Line :</source>
        <translation>主旨(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Message Body :</source>
        <translation>內文(&amp;M):</translation>
    </message>
    <message>
        <source>Address Book to Export</source>
        <translation>要匯出的通訊錄</translation>
    </message>
    <message>
        <source>Specify data to export and File Name.</source>
        <translation>請指定要匯出的資料和檔案名稱。</translation>
    </message>
    <message>
        <source>Select Export Source</source>
        <translation>選擇匯出來源</translation>
    </message>
    <message>
        <source>E-&amp;Mail</source>
        <translation>電子郵件(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;PC Fax Address Book</source>
        <translation>PC 傳真通訊錄(&amp;P)</translation>
    </message>
    <message>
        <source>File &amp;Name :</source>
        <translation>檔案名稱(&amp;N):</translation>
    </message>
    <message>
        <source>Start &amp;Exporting</source>
        <translation>開始匯出(&amp;E)</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Backup File for PM MF(*.abk)|*.abk|All Files (*.*)|*.*||</source>
        <translation>PM MF 備份檔案(*.abk)|*.abk|所有檔案 (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Fill in</source>
        <translation>請填寫</translation>
    </message>
    <message>
        <source>You can only use alphanumeric characters(a-z A-Z 0-9) and symbols(@ . ! # $ % &amp; &apos; * + - / = ? ^ _ ` { | } ~).</source>
        <translation>只能使用英數字元(a-z A-Z 0-9)和符號(@ . ! # $ % &amp; &apos; * + - / = ? ^ _ ` { | } ~)。</translation>
    </message>
    <message>
        <source>You can only use alphanumeric characters and symbols(- . :).</source>
        <translation>只能使用英數字元和符號(- . :)。</translation>
    </message>
    <message>
        <source>You can only use numeric characters(0-9) and symbols(* # : = -).</source>
        <translation>只能使用數字字元(0-9)和符號(* # : = -)。</translation>
    </message>
    <message>
        <source>The value of %s is illegal.</source>
        <translation>%s 的值無效。</translation>
    </message>
    <message>
        <source>Please specify the number within the range from %d to %d.</source>
        <translation>請指定 %d 到 %d 範圍內的數字。</translation>
    </message>
    <message>
        <source>Please specify Port Number within the range from 139, 445 or 5000 to 65535 when you specify Computer (SMB) for Server Type.</source>
        <translation>伺服器類型指定為電腦 (SMB) 時,請將連接埠號碼指定為 139、445 或 5000 到 65535 範圍內的值。</translation>
    </message>
    <message>
        <source>Please specify Port Number within the range from 21 or 5000 to 65535 when you specify Server (FTP) for Server Type.</source>
        <translation>伺服器類型指定為伺服器 (FTP) 時,請將連接埠號碼指定為 21 或 5000 到 65535 範圍內的值。</translation>
    </message>
    <message>
        <source>Invalid Login Password.</source>
        <translation>登入密碼無效。</translation>
    </message>
    <message>
        <source>Please re-enter.</source>
        <translation>請重新輸入。</translation>
    </message>
    <message>
        <source>Incorrect Login Password. </source>
        <translation>登入密碼不正確。 </translation>
    </message>
    <message>
        <source>The same Name and Phone Number already exists.  Do you want to save them?</source>
        <translation>已存在相同的名稱和電話號碼。是否儲存?</translation>
    </message>
    <message>
        <source>The same Name and EMail Address already exists.  Do you want to save them?</source>
        <translation>已存在相同的名稱和電子郵件地址。是否儲存?</translation>
    </message>
    <message>
        <source>The same Name and Server Name / IP Address already exists.  Do you want to save them?</source>
        <translation>已存在相同的名稱和伺服器名稱 / IP 位址。是否儲存?</translation>
    </message>
    <message>
        <source>The specified ID already exists. Do you want to overwrite?</source>
        <translation>指定的 ID 已存在。是否覆寫?</translation>
    </message>
    <message>
        <source>&amp;Speed Dial Number :</source>
        <translation>速撥編號(&amp;S):</translation>
    </message>
    <message>
        <source>Spe&amp;cify an Address Number</source>
        <translation>指定位址編號(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Name :</source>
        <translation>名稱(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Phone Number :</source>
        <translation>電話號碼(&amp;P):</translation>
    </message>
    <message>
        <source>This Entry is a member &amp;of :</source>
        <translation>此項目所屬的群組(&amp;O):</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <translation>群組成員(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Group ID :</source>
        <translation>群組 ID(&amp;G):</translation>
    </message>
    <message>
        <source>Specify an Address &amp;Number</source>
        <translation>指定位址編號(&amp;N)</translation>
    </message>
    <message>
        <source>G&amp;roup Name :</source>
        <translation>群組名稱(&amp;R):</translation>
    </message>
    <message>
        <source>M&amp;embers in Group :</source>
        <translation>群組成員(&amp;E):</translation>
    </message>
    <message>
        <source>Speed Dial - %03d : %s</source>
        <translation>速撥 - %03d : %s</translation>
    </message>
    <message>
        <source>Group Dial - %03d : %s</source>
        <translation>群組撥號 - %03d : %s</translation>
    </message>
    <message>
        <source>The members have not been selected.</source>
        <translation>尚未選擇成員。</translation>
    </message>
    <message>
        <source>Press OK button to register without selecting.</source>
        <translation>按「確定」按鈕可不選擇成員直接登錄。</translation>
    </message>
    <message>
        <source>A&amp;ddress ID :</source>
        <translation>位址 ID(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;EMail Address :</source>
        <translation>電子郵件地址(&amp;E):</translation>
    </message>
    <message>
        <source>EMail Address - %03d : %s</source>
        <translation>電子郵件地址 - %03d : %s</translation>
    </message>
    <message>
        <source>Group Address - %03d : %s</source>
        <translation>群組地址 - %03d : %s</translation>
    </message>
    <message>
        <source>&amp;Address ID :</source>
        <translation>位址 ID(&amp;A):</translation>
    </message>
    <message>
        <source>&amp;Server Type :</source>
        <translation>伺服器類型(&amp;S):</translation>
    </message>
    <message>
        <source>Co&amp;mputer (SMB)</source>
        <translation>電腦 (SMB)(&amp;M)</translation>
    </message>
    <message>
        <source>Ser&amp;ver (FTP)</source>
        <translation>伺服器 (FTP)(&amp;V)</translation>
    </message>
    <message>
        <source>Computer Settings &amp;wizard...</source>
        <translation>電腦設定精靈(&amp;W)...</translation>
    </message>
    <message>
        <source>Server Name / &amp;IP Address :</source>
        <translation>伺服器名稱 / IP 位址(&amp;I):</translation>
    </message>
    <message>
        <source>Sha&amp;re Name :</source>
        <translation>共用名稱(&amp;R):</translation>
    </message>
    <message>
        <source>&amp;Path :</source>
        <translation>路徑(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Login Name :</source>
        <translation>登入名稱(&amp;L):</translation>
    </message>
    <message>
        <source>Login Passwor&amp;d :</source>
        <translation>登入密碼(&amp;D):</translation>
    </message>
    <message>
        <source>Con&amp;firm Login Password :</source>
        <translation>確認登入密碼(&amp;F):</translation>
    </message>
    <message>
        <source>Por&amp;t Number :</source>
        <translation>連接埠號碼(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Use Default Port Number</source>
        <translation>使用預設連接埠號碼(&amp;U)</translation>
    </message>
    <message>
        <source>Server Address - %03d : %s</source>
        <translation>伺服器位址 - %03d : %s</translation>
    </message>
    <message>
        <source>The settings that are already set will be cleared. Do you want to continue?</source>
        <translation>已設定的內容將被清除。是否繼續?</translation>
    </message>
    <message>
        <source>&amp;Company :</source>
        <translation>公司(&amp;C):</translation>
    </message>
    <message>
        <source>No&amp;te :</source>
        <translation>備註(&amp;T):</translation>
    </message>
    <message>
        <source>PC Fax Speed Dial - %s</source>
        <translation>PC 傳真速撥 - %s</translation>
    </message>
    <message>
        <source>PC Fax Group Dial - %s</source>
        <translation>PC 傳真群組撥號 - %s</translation>
    </message>
    <message>
        <source>&amp;List of Selectable Groups :</source>
        <translation>可選群組清單(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;List of Selectable Registers :</source>
        <translation>可選登錄項目清單(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;Members in Group :</source>
        <translation>群組成員(&amp;M):</translation>
    </message>
    <message>
        <source>Group Membership</source>
        <translation>群組成員</translation>
    </message>
    <message>
        <source>Distribute Address Book</source>
        <translation>發佈通訊錄</translation>
    </message>
    <message>
        <source>Add devices to the list and select the check boxes of the devices you want to distribute the address book. 
Click &quot;Send Data to Checked Devices&quot; when ready.</source>
        <translation>將裝置新增到清單中,並勾選要發佈通訊錄的裝置的核取方塊。
準備就緒後,按一下「將資料傳送到勾選的裝置」。</translation>
    </message>
    <message>
        <source>Search and add from &amp;network</source>
        <translation>從網路搜尋並新增(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Manually add using IP Address...</source>
        <translation>使用 IP 位址手動新增(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Tick devices selected</source>
        <translation>勾選所選裝置(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Panel Lock Password :</source>
        <translation>面板鎖定密碼(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>套用(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Send Data to Checked Devices</source>
        <translation>將資料傳送到勾選的裝置(&amp;S)</translation>
    </message>
    <message>
        <source>Search Cr&amp;iteria...</source>
        <translation>搜尋條件(&amp;I)...</translation>
    </message>
    <message>
        <source>Manually add using IP Address</source>
        <translation>使用 IP 位址手動新增</translation>
    </message>
    <message>
        <source>&amp;IP Address :</source>
        <translation>IP 位址(&amp;I):</translation>
    </message>
    <message>
        <source>Address Settings Wizard</source>
        <translation>位址設定精靈</translation>
    </message>
    <message>
        <source>Computer Folder Settings</source>
        <translation>電腦資料夾設定</translation>
    </message>
    <message>
        <source>Enter information of the folder where scanned documents will be saved in.</source>
        <translation>請輸入儲存掃描文件的資料夾的資訊。</translation>
    </message>
    <message>
        <source>Setup Scanner Account</source>
        <translation>設定掃描器帳戶</translation>
    </message>
    <message>
        <source>Following account will be created to access scan-in folder.</source>
        <translation>將建立下列帳戶以存取掃描資料夾。</translation>
    </message>
    <message>
        <source>Scanner Account Configuration</source>
        <translation>掃描器帳戶組態</translation>
    </message>
    <message>
        <source>Please enter a user account that can access the shared folder.</source>
        <translation>請輸入可以存取共用資料夾的使用者帳戶。</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>A new address will be created. Confirm below settings and press Finish.</source>
        <translation>將建立新位址。請確認下列設定並按「完成」。</translation>
    </message>
    <message>
        <source>&amp;Save In Folder :</source>
        <translation>儲存資料夾(&amp;S):</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>瀏覽(&amp;W)...</translation>
    </message>
    <message>
        <source>&amp;Use a network shared folder as the Save In folder.</source>
        <translation>使用網路共用資料夾作為儲存資料夾(&amp;U)。</translation>
    </message>
    <message>
        <source>Shared &amp;Folder :</source>
        <translation>共用資料夾(&amp;F):</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>瀏覽(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Auto Share :</source>
        <translation>自動共用(&amp;A):</translation>
    </message>
    <message>
        <source>S&amp;hare Name :</source>
        <translation>共用名稱(&amp;H):</translation>
    </message>
    <message>
        <source>Login &amp;Password :</source>
        <translation>登入密碼(&amp;P):</translation>
    </message>
    <message>
        <source>Confirm Login P&amp;assword :</source>
        <translation>確認登入密碼(&amp;A):</translation>
    </message>
    <message>
        <source>&amp;Enable edit</source>
        <translation>允許編輯(&amp;E)</translation>
    </message>
    <message>
        <source>Settings :</source>
        <translation>設定:</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>You cannot specify a shared folder when its Computer Shared Name exceeds 32 bytes.</source>
        <translation>電腦共用名稱超過 32 位元組時,無法指定共用資料夾。</translation>
    </message>
    <message>
        <source>Cannot set up Shared Name. Already exists.</source>
        <translation>無法設定共用名稱。該共用名稱已存在。</translation>
    </message>
    <message>
        <source>The &quot;Login Name&quot; has already existed. Do you want to use this account for scan?</source>
        <translation>「登入名稱」已存在。是否將此帳戶用於掃描?</translation>
    </message>
    <message>
        <source>Save In (Server Name / IP Address)</source>
        <translation>儲存位置(伺服器名稱 / IP 位址)</translation>
    </message>
    <message>
        <source>Folder to Share</source>
        <translation>要共用的資料夾</translation>
    </message>
    <message>
        <source>Scan Service User</source>
        <translation>掃描服務使用者</translation>
    </message>
    <message>
        <source>Sharing the folder automatically</source>
        <translation>自動共用資料夾</translation>
    </message>
    <message>
        <source>Using user specified shared folder</source>
        <translation>使用使用者指定的共用資料夾</translation>
    </message>
    <message>
        <source>Using user specified share name</source>
        <translation>使用使用者指定的共用名稱</translation>
    </message>
    <message>
        <source>Creating a new user account</source>
        <translation>建立新使用者帳戶</translation>
    </message>
    <message>
        <source>Using the scanner account</source>
        <translation>使用掃描器帳戶</translation>
    </message>
    <message>
        <source>Using user specified account</source>
        <translation>使用使用者指定的帳戶</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>Create and Use</source>
        <translation>建立並使用</translation>
    </message>
    <message>
        <source>Address Book Editor</source>
        <translation>通訊錄編輯器</translation>
    </message>
    <message>
        <source>Address Books</source>
        <translation>通訊錄</translation>
    </message>
    <message>
        <source>Printer Address Book</source>
        <translation>印表機通訊錄</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>傳真</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>伺服器</translation>
    </message>
    <message>
        <source>PC Fax Address Book</source>
        <translation>PC 傳真通訊錄</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Register / Group</source>
        <translation>登錄 / 群組</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Register / Group Information</source>
        <translation>登錄 / 群組資訊</translation>
    </message>
    <message>
        <source>Updated On</source>
        <translation>更新時間</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>電話號碼</translation>
    </message>
    <message>
        <source>EMail Address</source>
        <translation>電子郵件地址</translation>
    </message>
    <message>
        <source>Server Type</source>
        <translation>伺服器類型</translation>
    </message>
    <message>
        <source>Server Name / IP Address</source>
        <translation>伺服器名稱 / IP 位址</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>共用名稱</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路徑</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>登入名稱</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>連接埠號碼</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>公司</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>Communication Mode</source>
        <translation>通訊模式</translation>
    </message>
    <message>
        <source>Address Book has been updated. 
Do you want to save changes?</source>
        <translation>通訊錄已更新。
是否儲存變更?</translation>
    </message>
    <message>
        <source>Version %s</source>
        <translation>版本 %s</translation>
    </message>
    <message>
        <source>(%d)</source>
        <translation>(%d)</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>群組名稱</translation>
    </message>
    <message>
        <source>This Entry is a member of :</source>
        <translation>此項目所屬的群組:</translation>
    </message>
    <message>
        <source>Members in Group :</source>
        <translation>群組成員:</translation>
    </message>
    <message>
        <source>Current Membership</source>
        <translation>目前所屬群組</translation>
    </message>
    <message>
        <source>Address Book Data for PM MF(*.abd)|*.abd|All Files (*.*)|*.*||</source>
        <translation>PM MF 通訊錄資料(*.abd)|*.abd|所有檔案 (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Entry Data: %d</source>
        <translation>項目資料: %d</translation>
    </message>
    <message>
        <source>, ABD File Name %s</source>
        <translation>, ABD 檔案名稱 %s</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>CSV File (*.csv)|*.csv|All Files (*.*)|*.*||</source>
        <translation>CSV 檔案 (*.csv)|*.csv|所有檔案 (*.*)|*.*||</translation>
    </message>
    <message>
        <source>There are %d entries.</source>
        <translation>共有 %d 個項目。</translation>
    </message>
    <message>
        <source>Confirm members of %s and press OK to save.</source>
        <translation>請確認 %s 的成員,然後按「確定」儲存。</translation>
    </message>
    <message>
        <source>Copy - %s</source>
        <translation>複本 - %s</translation>
    </message>
    <message>
        <source>Copy (%d) - %s</source>
        <translation>複本 (%d) - %s</translation>
    </message>
    <message>
        <source>Invalid characters in %s.</source>
        <translation>%s 中含有無效字元。</translation>
    </message>
    <message>
        <source>You can only use alphanumeric(a-z A-Z 0-9) characters and symbols.</source>
        <translation>只能使用英數(a-z A-Z 0-9)字元和符號。</translation>
    </message>
    <message>
        <source>Do you want to cancel changes and retrieve updated device information?</source>
        <translation>是否放棄變更並取得裝置的最新資訊?</translation>
    </message>
    <message>
        <source>Any of these words</source>
        <translation>包含任一字詞</translation>
    </message>
    <message>
        <source>All of these words</source>
        <translation>包含所有字詞</translation>
    </message>
    <message>
        <source>None of these words</source>
        <translation>不包含這些字詞</translation>
    </message>
    <message>
        <source>Start with these words</source>
        <translation>以這些字詞開頭</translation>
    </message>
    <message>
        <source>End with these words</source>
        <translation>以這些字詞結尾</translation>
    </message>
    <message>
        <source>, Group Data: %d</source>
        <translation>, 群組資料: %d</translation>
    </message>
    <message>
        <source>Import has been completed.</source>
        <translation>匯入已完成。</translation>
    </message>
    <message>
        <source>Cannot read the file.</source>
        <translation>無法讀取檔案。</translation>
    </message>
    <message>
        <source>Cannot write in the file.</source>
        <translation>無法寫入檔案。</translation>
    </message>
    <message>
        <source>Backup has been completed.</source>
        <translation>備份已完成。</translation>
    </message>
    <message>
        <source>Export has been completed.</source>
        <translation>匯出已完成。</translation>
    </message>
    <message>
        <source>Restore has been completed.</source>
        <translation>還原已完成。</translation>
    </message>
    <message>
        <source>Unable to connect to the device.
The cable may be disconnected, or the power may be off.</source>
        <translation>無法連線到裝置。
纜線可能已中斷,或電源可能已關閉。</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>無法儲存設定。</translation>
    </message>
    <message>
        <source>Reading the address book from the device…</source>
        <translation>正在從裝置讀取通訊錄…</translation>
    </message>
    <message>
        <source>Writing the address book to the device…</source>
        <translation>正在將通訊錄寫入裝置…</translation>
    </message>
    <message>
        <source>Sending the address book to the devices…</source>
        <translation>正在將通訊錄傳送到裝置…</translation>
    </message>
    <message>
        <source>The device&apos;s panel is locked after too many wrong passwords. Try again in a minute.</source>
        <translation>裝置的操作面板因密碼錯誤次數過多已被鎖定。請一分鐘後再試。</translation>
    </message>
    <message>
        <source>Copyright © 2026 Pelmora Corporation. All rights reserved.</source>
        <translation>版權所有 © 2026 Pelmora Corporation。保留所有權利。</translation>
    </message>
    <message>
        <source>Address Book to Import</source>
        <translation>要匯入的通訊錄</translation>
    </message>
    <message>
        <source>Specify File Name and the address book to import into.</source>
        <translation>請指定檔案名稱和要匯入的通訊錄。</translation>
    </message>
    <message>
        <source>Select Import Destination</source>
        <translation>選擇匯入目標</translation>
    </message>
    <message>
        <source>Start &amp;Importing</source>
        <translation>開始匯入(&amp;I)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>&amp;International dialling prefix (dialled for &quot;+&quot;):</source>
        <translation>國際冠碼（代替 &quot;+&quot; 撥打）(&amp;I):</translation>
    </message>
    <message>
        <source>Import Preview</source>
        <translation>匯入預覽</translation>
    </message>
    <message>
        <source>Address book:</source>
        <translation>通訊錄:</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>編碼(&amp;E):</translation>
    </message>
    <message>
        <source>&amp;Delimiter:</source>
        <translation>分隔符號(&amp;D):</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>逗號</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>分號</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>定位字元</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>欄位(&amp;C):</translation>
    </message>
    <message>
        <source>The columns of this file were not recognised. Choose what each column holds.</source>
        <translation>無法識別此檔案的欄位。請選擇每個欄位包含的內容。</translation>
    </message>
    <message>
        <source>%d of %d rows will be imported.</source>
        <translation>將匯入 %d 列(共 %d 列)。</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>行</translation>
    </message>
    <message>
        <source>%s in file</source>
        <translation>檔案中的%s</translation>
    </message>
    <message>
        <source>%s to store</source>
        <translation>要儲存的%s</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Imported with changes</source>
        <translation>匯入(有變更)</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>vCard</source>
        <translation>vCard</translation>
    </message>
    <message>
        <source>LDIF</source>
        <translation>LDIF</translation>
    </message>
    <message>
        <source>(Ignore)</source>
        <translation>(忽略)</translation>
    </message>
    <message>
        <source>Given Name</source>
        <translation>名</translation>
    </message>
    <message>
        <source>Middle Name</source>
        <translation>中間名</translation>
    </message>
    <message>
        <source>Family Name</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>Fax Number</source>
        <translation>傳真號碼</translation>
    </message>
    <message>
        <source>Phone Type</source>
        <translation>電話類型</translation>
    </message>
    <message>
        <source>The row is damaged and cannot be read.</source>
        <translation>該列已損毀,無法讀取。</translation>
    </message>
    <message>
        <source>The row has no name.</source>
        <translation>該列沒有名稱。</translation>
    </message>
    <message>
        <source>The row has no number the device can dial.</source>
        <translation>該列沒有裝置可撥打的號碼。</translation>
    </message>
    <message>
        <source>The row has no e-mail address.</source>
        <translation>該列沒有電子郵件地址。</translation>
    </message>
    <message>
        <source>The e-mail address is not valid.</source>
        <translation>電子郵件地址無效。</translation>
    </message>
    <message>
        <source>The communication mode is not valid.</source>
        <translation>通訊模式無效。</translation>
    </message>
    <message>
        <source>The address book is full.</source>
        <translation>通訊錄已滿。</translation>
    </message>
    <message>
        <source>The name is written in Latin letters for the device.</source>
        <translation>名稱已轉換為裝置可用的拉丁字母。</translation>
    </message>
    <message>
        <source>Characters the device cannot show were left out of the name.</source>
        <translation>名稱中裝置無法顯示的字元已省略。</translation>
    </message>
    <message>
        <source>The name is shortened to fit.</source>
        <translation>名稱已縮短。</translation>
    </message>
    <message>
        <source>The name is made from other fields of the row.</source>
        <translation>名稱由該列的其他欄位組成。</translation>
    </message>
    <message>
        <source>The number is converted to digits the device dials.</source>
        <translation>號碼已轉換為裝置可撥打的數字。</translation>
    </message>
    <message>
        <source>The company or note is shortened to fit.</source>
        <translation>公司或附註已縮短。</translation>
    </message>
    <message>
        <source>Imported: %d
Skipped: %d</source>
        <translation>已匯入: %d
已略過: %d</translation>
    </message>
    <message>
        <source>Save &amp;Skipped Rows...</source>
        <translation>儲存略過的列(&amp;S)...</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>原因</translation>
    </message>
    <message>
        <source>Column in file</source>
        <translation>檔案中的欄位</translation>
    </message>
    <message>
        <source>Imported as</source>
        <translation>匯入為</translation>
    </message>
    <message>
        <source>The backup cannot be restored: in server entry %s (&quot;%s&quot;), the %s does not meet the device&apos;s rules. Nothing has been restored.</source>
        <translation>無法還原備份：伺服器項目 %s（「%s」）的%s不符合裝置的規則。未還原任何內容。</translation>
    </message>
    <message>
        <source>&amp;Retry Failed Devices</source>
        <translation>重試失敗的裝置(&amp;R)</translation>
    </message>
    <message>
        <source>Save Res&amp;ults...</source>
        <translation>儲存結果(&amp;U)...</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>正在傳送...</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Stop Sendin&amp;g</source>
        <translation>停止傳送(&amp;G)</translation>
    </message>
    <message>
        <source>The file was kept as &quot;%s&quot;.</source>
        <translation>檔案已保留為「%s」。</translation>
    </message>
    <message>
        <source>The scanner account file was written by another version of this program. It was kept as &quot;%s&quot; and the scanner account is not changed.</source>
        <translation>掃描器帳戶檔案是由本程式的其他版本寫入的。該檔案已保留為「%s」，掃描器帳戶未變更。</translation>
    </message>
    <message>
        <source>This Save In Folder cannot be used: an address holds a server name of up to 64 characters and a path below the share of up to 96 characters.</source>
        <translation>無法使用此儲存資料夾：位址中的伺服器名稱最多為 64 個字元，共用下的路徑最多為 96 個字元。</translation>
    </message>
    <message>
        <source>Show C&amp;hanges...</source>
        <translation>顯示變更(&amp;H)...</translation>
    </message>
    <message>
        <source>Show Changes...</source>
        <translation>顯示變更...</translation>
    </message>
    <message>
        <source>Show Changes</source>
        <translation>顯示變更</translation>
    </message>
    <message>
        <source>Saving the Printer Address Book writes these changes to the device:</source>
        <translation>儲存印表機通訊錄時，會將下列變更寫入裝置：</translation>
    </message>
    <message>
        <source>No changes: the Printer Address Book is the same as on the device.</source>
        <translation>沒有變更：印表機通訊錄與裝置上的相同。</translation>
    </message>
    <message>
        <source>On the Device</source>
        <translation>裝置上</translation>
    </message>
    <message>
        <source>To Be Saved</source>
        <translation>將儲存</translation>
    </message>
    <message>
        <source>added</source>
        <translation>已新增</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>已刪除</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>已變更</translation>
    </message>
    <message>
        <source>%s %s (%s)</source>
        <translation>%s %s (%s)</translation>
    </message>
    <message>
        <source>%s (%d added, %d changed, %d removed)</source>
        <translation>%s（新增 %d，變更 %d，刪除 %d）</translation>
    </message>
    <message>
        <source>Fax Speed Dials</source>
        <translation>傳真速撥</translation>
    </message>
    <message>
        <source>Fax Groups</source>
        <translation>傳真群組</translation>
    </message>
    <message>
        <source>EMail Addresses</source>
        <translation>電子郵件地址</translation>
    </message>
    <message>
        <source>EMail Groups</source>
        <translation>電子郵件群組</translation>
    </message>
    <message>
        <source>Server Addresses</source>
        <translation>伺服器位址</translation>
    </message>
    <message>
        <source>PC Fax Entries</source>
        <translation>PC 傳真項目</translation>
    </message>
    <message>
        <source>PC Fax Groups</source>
        <translation>PC 傳真群組</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>成員</translation>
    </message>
    <message>
        <source>A program of another user of this computer answers at the device&apos;s address, in place of the device. Nothing was sent to it, the panel password neither. Ask your administrator to check the device&apos;s USB service.</source>
        <translation>此電腦上另一使用者的程式在裝置位址上回應，冒充了裝置。未向其傳送任何內容，包括面板密碼。請讓管理員檢查裝置的 USB 服務。</translation>
    </message>
    <message>
        <source>No secret store of the desktop is running, so the scanner account&apos;s password is kept in the file &quot;%s&quot;, which only you can read.</source>
        <translation>桌面的密鑰儲存區未執行，因此掃描器帳戶的密碼保存在檔案「%s」中，只有您可以讀取。</translation>
    </message>
    <message>
        <source>The scanner account&apos;s password could not be read from the desktop&apos;s secret store. The scanner account file was kept as &quot;%s&quot; and the scanner account is not changed.</source>
        <translation>無法從桌面的密鑰儲存區讀取掃描器帳戶的密碼。掃描器帳戶檔案已保存為「%s」，掃描器帳戶未變更。</translation>
    </message>
    <message>
        <source>The device&apos;s address book was changed by someone else since it was read. Nothing was saved.</source>
        <translation>裝置的通訊錄在讀取後已被他人變更。未儲存任何內容。</translation>
    </message>
    <message>
        <source>Address Book Changed on the Device</source>
        <translation>裝置上的通訊錄已變更</translation>
    </message>
    <message>
        <source>The device&apos;s address book was changed by someone else since it was read, so nothing was saved. These are the changes made on the device.

Merge keeps their changes and yours. Reload shows the device&apos;s address book and drops your unsaved changes to it. Cancel lets you go on editing.</source>
        <translation>裝置的通訊錄在讀取後已被他人變更，因此未儲存任何內容。以下是在裝置上所做的變更。

「合併」會同時保留對方與您的變更。「重新載入」會顯示裝置的通訊錄，並捨棄您對其未儲存的變更。「取消」可讓您繼續編輯。</translation>
    </message>
    <message>
        <source>As Read</source>
        <translation>讀取時</translation>
    </message>
    <message>
        <source>On the Device Now</source>
        <translation>裝置上的目前內容</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>合併(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>重新載入(&amp;R)</translation>
    </message>
    <message>
        <source>These records were changed both on the device and here:

%s

Keep your version of them?
Yes: yours replace the device&apos;s changes to them.
No: the device&apos;s changes stay.</source>
        <translation>下列記錄在裝置上與此處皆已變更：

%s

要保留您的版本嗎？
是：以您的版本取代裝置上對它們的變更。
否：保留裝置上的變更。</translation>
    </message>
    <message>
        <source>%s %s %s</source>
        <translation>%s %s %s</translation>
    </message>
    <message>
        <source>Your home folder cannot be shared for the scanner.</source>
        <translation>無法為掃描器共用您的主資料夾。</translation>
    </message>
    <message>
        <source>A folder that holds home folders cannot be shared for the scanner.</source>
        <translation>無法為掃描器共用包含主資料夾的資料夾。</translation>
    </message>
    <message>
        <source>A hidden folder (a name starting with &quot;.&quot;) or a folder inside one cannot be shared for the scanner.</source>
        <translation>無法為掃描器共用隱藏資料夾（名稱以「.」開頭）或其中的資料夾。</translation>
    </message>
    <message>
        <source>Whoever learns the scanner&apos;s password could change the files in the shared folder, among them the settings your programs start with.</source>
        <translation>知道掃描器密碼的人可以變更共用資料夾中的檔案，包括您的程式啟動時使用的設定。</translation>
    </message>
    <message>
        <source>Use the folder %1 for the scans instead? It is created if it does not exist.</source>
        <translation>是否改用資料夾 %1 儲存掃描？如果該資料夾不存在，將會建立它。</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>無法建立資料夾 %1。</translation>
    </message>
    <message>
        <source>&amp;Device History...</source>
        <translation>裝置歷程記錄(&amp;D)...</translation>
    </message>
    <message>
        <source>Device History</source>
        <translation>裝置歷程記錄</translation>
    </message>
    <message>
        <source>Writes to the address book of the device %s, newest first. Restore loads the book the device held before the write you choose and shows what saving it changes; nothing is written to the device until you agree.</source>
        <translation>對裝置 %s 通訊錄的寫入，最新的在前。「還原」會載入所選寫入之前裝置中的通訊錄，並顯示儲存它將進行的變更；在您同意之前不會對裝置寫入任何內容。</translation>
    </message>
    <message>
        <source>No write to this device has been recorded.</source>
        <translation>尚未記錄對此裝置的寫入。</translation>
    </message>
    <message>
        <source>Written By</source>
        <translation>寫入者</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>變更</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>還原(&amp;R)</translation>
    </message>
    <message>
        <source>The book before this write is not kept: it cannot be restored.</source>
        <translation>此次寫入之前的通訊錄未保留，無法還原。</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>正在讀取...</translation>
    </message>
    <message>
        <source>Could not be read: %s</source>
        <translation>無法讀取：%s</translation>
    </message>
    <message>
        <source>No changes</source>
        <translation>無變更</translation>
    </message>
    <message>
        <source>The address book as the device held it before that write is now loaded and its changes were shown. Save it to the device now?</source>
        <translation>已載入該次寫入之前裝置中的通訊錄，並已顯示其變更。現在將其儲存到裝置嗎？</translation>
    </message>
    <message>
        <source>Nothing was written to the device: a copy of the address book it holds could not be kept in &quot;%s&quot; for undoing the write. Check that the folder is yours and the disk has room.</source>
        <translation>未對裝置寫入任何內容：無法在「%s」中保留裝置通訊錄的副本以便復原寫入。請檢查該資料夾是否屬於您以及磁碟是否有空間。</translation>
    </message>
    <message>
        <source>&amp;View Changes...</source>
        <translation>檢視變更(&amp;V)...</translation>
    </message>
    <message>
        <source>These devices could not be read, so what they would lose is not known:
%s

Send to them anyway? No leaves them out.</source>
        <translation>無法讀取這些裝置，因此不知道它們會遺失什麼：
%s

仍要傳送到這些裝置嗎？選擇「否」將略過它們。</translation>
    </message>
    <message>
        <source>The address book to be sent holds no entries at all. Sending it removes everything these devices hold:
%s

Send the empty address book?</source>
        <translation>要傳送的通訊錄中沒有任何項目。傳送後，這些裝置中的所有內容都將被刪除：
%s

確定要傳送空的通訊錄嗎？</translation>
    </message>
    <message>
        <source>These devices will lose records:</source>
        <translation>這些裝置將遺失記錄：</translation>
    </message>
    <message>
        <source>... and %d more</source>
        <translation>...以及另外 %d 台</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>未傳送</translation>
    </message>
    <message>
        <source>The address book is still being sent. Stop after the devices under way?
The devices not yet sent keep their address book and are listed as &quot;Not sent&quot;.</source>
        <translation>通訊錄仍在傳送中。是否在正在傳送的裝置完成後停止？
尚未傳送的裝置將保留其通訊錄，並顯示為「未傳送」。</translation>
    </message>
    <message>
        <source>%s: %s</source>
        <translation>%s：%s</translation>
    </message>
    <message>
        <source>%s (%s)</source>
        <translation>%s (%s)</translation>
    </message>
    <message>
        <source>The pasted server entries came from another window without their login passwords, which are never put on the clipboard. Enter each password again in the server&apos;s editor before you save, or the device cannot log on to the server.</source>
        <translation>貼上的伺服器項目來自另一個視窗，不含登入密碼（密碼從不放到剪貼簿上）。請在儲存前於伺服器編輯器中重新輸入每個密碼，否則裝置無法登入伺服器。</translation>
    </message>
    <message>
        <source>Address Book Files (*.csv *.vcf *.ldif *.ldi *.txt)|*.csv;*.vcf;*.ldif;*.ldi;*.txt|CSV Files (*.csv)|*.csv|vCard Files (*.vcf)|*.vcf|LDIF Files (*.ldif *.ldi)|*.ldif;*.ldi|Text Files (*.txt)|*.txt|All Files (*.*)|*.*||</source>
        <translation>通訊錄檔案 (*.csv *.vcf *.ldif *.ldi *.txt)|*.csv;*.vcf;*.ldif;*.ldi;*.txt|CSV 檔案 (*.csv)|*.csv|vCard 檔案 (*.vcf)|*.vcf|LDIF 檔案 (*.ldif *.ldi)|*.ldif;*.ldi|文字檔案 (*.txt)|*.txt|所有檔案 (*.*)|*.*||</translation>
    </message>
    <message>
        <source>List of recipients</source>
        <translation>收件者清單</translation>
    </message>
    <message>
        <source>The row has more than 4,096 columns or a value of more than 1,048,576 characters. The file is read no further.</source>
        <translation>此列超過 4,096 欄，或有值超過 1,048,576 個字元。檔案不再繼續讀取。</translation>
    </message>
    <message>
        <source>The file has no column titles: its columns were recognised by their content. Check what each column holds.</source>
        <translation>此檔案沒有欄位標題：已依內容辨識各欄。請檢查每一欄的內容。</translation>
    </message>
    <message>
        <source>&amp;Umlauts:</source>
        <translation>變音字母(&amp;U):</translation>
    </message>
    <message>
        <source>ü → ue</source>
        <translation>ü → ue</translation>
    </message>
    <message>
        <source>ü → u</source>
        <translation>ü → u</translation>
    </message>
    <message>
        <source>%s (from the column &quot;%s&quot;)</source>
        <translation>%s（來自欄位「%s」）</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細資料</translation>
    </message>
    <message>
        <source>No entries match</source>
        <translation>沒有符合的項目</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Rows of the file</source>
        <translation>檔案中的列</translation>
    </message>
</context>
</TS>
