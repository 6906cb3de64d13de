<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>StringTable</name>
    <message>
        <source>Do you want to delete the selected data?</source>
        <translation>是否删除所选数据?</translation>
    </message>
    <message>
        <source>Finished searching to the end. Do you want to continue searching from the beginning?</source>
        <translation>已搜索到末尾。是否从头继续搜索?</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Communication failure. Please check the cable connection to Device.</source>
        <translation>通信失败。请检查与设备的电缆连接。</translation>
    </message>
    <message>
        <source>Address book data on your PC is different from data on the device.
Do you want to overwrite the data on the device?</source>
        <translation>电脑上的地址簿数据与设备上的数据不同。
是否覆盖设备上的数据?</translation>
    </message>
    <message>
        <source>Cannot add. Maximum number of members exceeded.</source>
        <translation>无法添加。已超过成员数上限。</translation>
    </message>
    <message>
        <source>Error: Maximum number of data exceeded. Delete unused data and try again.</source>
        <translation>错误: 已超过数据数上限。请删除不用的数据后重试。</translation>
    </message>
    <message>
        <source>Address ID</source>
        <translation>地址 ID</translation>
    </message>
    <message>
        <source>Speed Dial</source>
        <translation>快速拨号</translation>
    </message>
    <message>
        <source>(%s)</source>
        <translation>(%s)</translation>
    </message>
    <message>
        <source>Address Book Editor
</source>
        <translation>地址簿编辑器
</translation>
    </message>
    <message>
        <source>Do you want to cancel changes and create new PC Fax Address Book file?</source>
        <translation>是否放弃更改并新建 PC 传真地址簿文件?</translation>
    </message>
    <message>
        <source>Do you want to cancel changes and open PC Fax Address Book file?</source>
        <translation>是否放弃更改并打开 PC 传真地址簿文件?</translation>
    </message>
    <message>
        <source>Subject Line</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Message Body</source>
        <translation>正文</translation>
    </message>
    <message>
        <source>The Printer Address Book cannot be accessed when the scanner is being used.</source>
        <translation>扫描仪正在使用时无法访问打印机地址簿。</translation>
    </message>
    <message>
        <source>Cannot save because Address Book is being used by the device.
Wait a while and then try again.</source>
        <translation>设备正在使用地址簿,无法保存。
请稍候再试。</translation>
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
        <translation>001 - 008 可用作快速拨号 ID。</translation>
    </message>
    <message>
        <source>No response from the device.  Check the power supply or the cable of the device.  If the device is in use, please wait until it is released.</source>
        <translation>设备无响应。请检查设备的电源或电缆。如果设备正在使用,请等待其释放。</translation>
    </message>
    <message>
        <source>Do you want to try connecting to the same device again with the same connection method?</source>
        <translation>是否使用相同的连接方式再次连接同一设备?</translation>
    </message>
    <message>
        <source>If you select No, you can change the connection method and try again.</source>
        <translation>如果选择“否”,可以更改连接方式后重试。</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>The address book will be sent to %d device(s).  Are you sure?</source>
        <translation>地址簿将发送到 %d 台设备。确定吗?</translation>
    </message>
    <message>
        <source>A device with the same IP Address already exists.</source>
        <translation>已存在相同 IP 地址的设备。</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Password Authentication Error</source>
        <translation>密码验证错误</translation>
    </message>
    <message>
        <source>The Fax Address Book cannot be updated due to a fax waiting in the delay queue.</source>
        <translation>由于有传真在延迟队列中等待,无法更新传真地址簿。</translation>
    </message>
    <message>
        <source>Process canceled.</source>
        <translation>处理已取消。</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>连接错误</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Data sent successfully.</source>
        <translation>数据发送成功。</translation>
    </message>
    <message>
        <source>Some printers cannot be updated. See Status column in the list.</source>
        <translation>部分打印机无法更新。请查看列表中的状态栏。</translation>
    </message>
    <message>
        <source>Update New file. SMB Quick Setting file has defect.  
 Browse for Help about this constraint.</source>
        <translation>更新新文件。SMB 快速设置文件有缺陷。
有关此限制,请参阅帮助。</translation>
    </message>
    <message>
        <source>Failed to save the fax changes
Of changed IDs, because some have been configured as Delayed Start. 
Reconfigure them after completing the Delayed Start.</source>
        <translation>无法保存传真更改
更改的 ID 中有部分已设为延迟发送。
请在延迟发送完成后重新设置。</translation>
    </message>
    <message>
        <source>Data maybe corrupted or incorrect format.</source>
        <translation>数据可能已损坏或格式不正确。</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>脱机</translation>
    </message>
    <message>
        <source>Enter a 4-digit number.</source>
        <translation>请输入 4 位数字。</translation>
    </message>
    <message>
        <source>Invalid IP Address.Please re-enter.</source>
        <translation>IP 地址无效。请重新输入。</translation>
    </message>
    <message>
        <source>Unable to create the Scan Service User.</source>
        <translation>无法创建扫描服务用户。</translation>
    </message>
    <message>
        <source>Unable to share the folder.</source>
        <translation>无法共享文件夹。</translation>
    </message>
    <message>
        <source>Account for the scanner to save the scanned images to PC</source>
        <translation>扫描仪将扫描图像保存到电脑所用的帐户</translation>
    </message>
    <message>
        <source>Sharing for the scanner to save the scanned images to PC</source>
        <translation>扫描仪将扫描图像保存到电脑所用的共享</translation>
    </message>
    <message>
        <source>Computer (SMB)</source>
        <translation>计算机 (SMB)</translation>
    </message>
    <message>
        <source>Server (FTP)</source>
        <translation>服务器 (FTP)</translation>
    </message>
    <message>
        <source>Group ID</source>
        <translation>组 ID</translation>
    </message>
    <message>
        <source>Login Password</source>
        <translation>登录密码</translation>
    </message>
    <message>
        <source>Speed Dial Number</source>
        <translation>快速拨号编号</translation>
    </message>
    <message>
        <source>Auto Share</source>
        <translation>自动共享</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>浏览(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Add &gt;&gt;</source>
        <translation>添加(&amp;A) &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Delete</source>
        <translation>&lt;&lt; 删除(&amp;D)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Address Book Editor Help</source>
        <translation>地址簿编辑器帮助</translation>
    </message>
    <message>
        <source>No help is available for this topic.</source>
        <translation>此主题没有可用的帮助。</translation>
    </message>
    <message>
        <source>Starting Address Book Editor</source>
        <translation>启动地址簿编辑器</translation>
    </message>
    <message>
        <source>Select the connection method to your device.
Select Offline when you only want to edit the Fax Address Book without connecting to the device.</source>
        <translation>请选择与设备的连接方式。
如果只想编辑传真地址簿而不连接设备,请选择“脱机”。</translation>
    </message>
    <message>
        <source>Connect via &amp;USB Cable</source>
        <translation>通过 USB 电缆连接(&amp;U)</translation>
    </message>
    <message>
        <source>Connect via &amp;Network</source>
        <translation>通过网络连接(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Offline (Only PC Fax Address Book can be edited)</source>
        <translation>脱机(仅可编辑 PC 传真地址簿)(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save this device and do not show this dialog box again.</source>
        <translation>保存此设备,不再显示此对话框(&amp;S)。</translation>
    </message>
    <message>
        <source>IP Address Settings</source>
        <translation>IP 地址设置</translation>
    </message>
    <message>
        <source>To select a printer, enter its IP Address or search one from the network.</source>
        <translation>要选择打印机,请输入其 IP 地址或从网络中搜索。</translation>
    </message>
    <message>
        <source>IP &amp;Address :</source>
        <translation>IP 地址(&amp;A):</translation>
    </message>
    <message>
        <source>&amp;Search all printers from the network</source>
        <translation>从网络中搜索所有打印机(&amp;S)</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Sea&amp;rch again</source>
        <translation>重新搜索(&amp;R)</translation>
    </message>
    <message>
        <source>Search &amp;Criteria...</source>
        <translation>搜索条件(&amp;C)...</translation>
    </message>
    <message>
        <source>Search Criteria</source>
        <translation>搜索条件</translation>
    </message>
    <message>
        <source>Subnet &amp;Address :</source>
        <translation>子网地址(&amp;A):</translation>
    </message>
    <message>
        <source>Search &amp;Time :</source>
        <translation>搜索时间(&amp;T):</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>&amp;Community Name :</source>
        <translation>团体名称(&amp;C):</translation>
    </message>
    <message>
        <source>Enter a value within the range of 1 - 60 seconds for Search Time.</source>
        <translation>请为搜索时间输入 1 - 60 秒范围内的值。</translation>
    </message>
    <message>
        <source>Unable to connect to the device</source>
        <translation>无法连接到设备</translation>
    </message>
    <message>
        <source>Unable to retrieve address data from the device.
The cable may be disconnected, or the power may be off.
Only PC Fax Address Book will be shown.</source>
        <translation>无法从设备获取地址数据。
电缆可能已断开,或电源可能已关闭。
将只显示 PC 传真地址簿。</translation>
    </message>
    <message>
        <source>&amp;Do not show this message again.</source>
        <translation>不再显示此消息(&amp;D)。</translation>
    </message>
    <message>
        <source>Environmental Settings</source>
        <translation>环境设置</translation>
    </message>
    <message>
        <source>New Speed Dial Assignment</source>
        <translation>新快速拨号分配</translation>
    </message>
    <message>
        <source>Start from the next available &amp;smallest Speed Dial ID</source>
        <translation>从下一个可用的最小快速拨号 ID 开始(&amp;S)</translation>
    </message>
    <message>
        <source>Start from the next available &amp;largest Speed Dial ID</source>
        <translation>从下一个可用的最大快速拨号 ID 开始(&amp;L)</translation>
    </message>
    <message>
        <source>Search Setup</source>
        <translation>搜索设置</translation>
    </message>
    <message>
        <source>Real-&amp;time</source>
        <translation>实时(&amp;T)</translation>
    </message>
    <message>
        <source>Press &amp;Enter to Start</source>
        <translation>按 Enter 键开始(&amp;E)</translation>
    </message>
    <message>
        <source>Reset &quot;&amp;Do not show this message again&quot;</source>
        <translation>重置“不再显示此消息”(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Check for Updated Information</source>
        <translation>检查更新信息(&amp;C)</translation>
    </message>
    <message>
        <source>Connect to Ano&amp;ther Device...</source>
        <translation>连接到其他设备(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;New PC Fax Address Book File...</source>
        <translation>新建 PC 传真地址簿文件(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Open PC Fax Address Book File...</source>
        <translation>打开 PC 传真地址簿文件(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>导入(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>导出(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Backup Printer Address Book...</source>
        <translation>备份打印机地址簿(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Restore Printer Address Book...</source>
        <translation>还原打印机地址簿(&amp;R)...</translation>
    </message>
    <message>
        <source>Distrib&amp;ute Address Book...</source>
        <translation>分发地址簿(&amp;U)...</translation>
    </message>
    <message>
        <source>Save &amp;All</source>
        <translation>全部保存(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save P&amp;rinter Address Book</source>
        <translation>保存打印机地址簿(&amp;R)</translation>
    </message>
    <message>
        <source>Save &amp;PC Fax Address Book</source>
        <translation>保存 PC 传真地址簿(&amp;P)</translation>
    </message>
    <message>
        <source>Save &amp;PC Fax Address Book as...</source>
        <translation>PC 传真地址簿另存为(&amp;P)...</translation>
    </message>
    <message>
        <source>En&amp;vironmental Settings...</source>
        <translation>环境设置(&amp;V)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Search...</source>
        <translation>搜索(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>工具栏(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>标准(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;earch</source>
        <translation>搜索(&amp;E)</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>状态栏(&amp;B)</translation>
    </message>
    <message>
        <source>S&amp;ort</source>
        <translation>排序(&amp;O)</translation>
    </message>
    <message>
        <source>T&amp;ype</source>
        <translation>类型(&amp;Y)</translation>
    </message>
    <message>
        <source>Register / Gro&amp;up</source>
        <translation>注册 / 组(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;ID</source>
        <translation>ID(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>名称(&amp;N)</translation>
    </message>
    <message>
        <source>Register / Group In&amp;formation</source>
        <translation>注册 / 组信息(&amp;F)</translation>
    </message>
    <message>
        <source>Upd&amp;ated On</source>
        <translation>更新时间(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Phone Number</source>
        <translation>电话号码(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;EMail Address</source>
        <translation>电子邮件地址(&amp;E)</translation>
    </message>
    <message>
        <source>Ser&amp;ver Name / IP Address</source>
        <translation>服务器名称 / IP 地址(&amp;V)</translation>
    </message>
    <message>
        <source>Se&amp;rver Type</source>
        <translation>服务器类型(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Share Name</source>
        <translation>共享名(&amp;S)</translation>
    </message>
    <message>
        <source>Pat&amp;h</source>
        <translation>路径(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Login Name</source>
        <translation>登录名(&amp;L)</translation>
    </message>
    <message>
        <source>P&amp;ort Number</source>
        <translation>端口号(&amp;O)</translation>
    </message>
    <message>
        <source>Co&amp;mpany</source>
        <translation>公司(&amp;M)</translation>
    </message>
    <message>
        <source>No&amp;te</source>
        <translation>备注(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Customize View...</source>
        <translation>自定义视图(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Tool</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>%s is shared as %s. File(s) in this folder may be in use. Deleting the data will cancel folder sharing. Do you still want to disable folder sharing?</source>
        <translation>%s 已共享为 %s。此文件夹中的文件可能正在使用。删除数据将取消文件夹共享。仍要禁用文件夹共享吗？</translation>
    </message>
    <message>
        <source>New (&amp;Printer Address Book)</source>
        <translation>新建(打印机地址簿)(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Fax</source>
        <translation>传真(&amp;F)</translation>
    </message>
    <message>
        <source>New &amp;Entry...</source>
        <translation>新建条目(&amp;E)...</translation>
    </message>
    <message>
        <source>New &amp;Group...</source>
        <translation>新建组(&amp;G)...</translation>
    </message>
    <message>
        <source>&amp;EMail</source>
        <translation>电子邮件(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Server...</source>
        <translation>服务器(&amp;S)...</translation>
    </message>
    <message>
        <source>New (P&amp;C Fax Address Book)</source>
        <translation>新建(PC 传真地址簿)(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>编辑(&amp;E)...</translation>
    </message>
    <message>
        <source>EMail &amp;Message Settings...</source>
        <translation>电子邮件消息设置(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>New (Printer Address Book)</source>
        <translation>新建(打印机地址簿)</translation>
    </message>
    <message>
        <source>New (PC Fax Address Book)</source>
        <translation>新建(PC 传真地址簿)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部保存</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Save PC Fax Address Book</source>
        <translation>保存 PC 传真地址簿</translation>
    </message>
    <message>
        <source>Save Printer Address Book</source>
        <translation>保存打印机地址簿</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <translation>新建条目...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <translation>新建组...</translation>
    </message>
    <message>
        <source>Server...</source>
        <translation>服务器...</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>新建...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>编辑...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>搜索...</translation>
    </message>
    <message>
        <source>EMail Message Settings...</source>
        <translation>电子邮件消息设置...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Pelmora &amp;Web Site</source>
        <translation>Pelmora 网站(&amp;W)</translation>
    </message>
    <message>
        <source>Customize View</source>
        <translation>自定义视图</translation>
    </message>
    <message>
        <source>&amp;Select items</source>
        <translation>选择项目(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Items to Display</source>
        <translation>要显示的项目(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>重置(&amp;R)</translation>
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
        <translation>下一个(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Search Options :</source>
        <translation>搜索选项(&amp;S):</translation>
    </message>
    <message>
        <source>Search from</source>
        <translation>搜索方向</translation>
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
        <translation>电子邮件消息设置</translation>
    </message>
    <message>
        <source>Default EMail subject line and message body.</source>
        <translation>默认的电子邮件主题和正文。</translation>
    </message>
    <message>
        <source>&amp;Subject Line :</source>
        <translation>主题(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Message Body :</source>
        <translation>正文(&amp;M):</translation>
    </message>
    <message>
        <source>Address Book to Export</source>
        <translation>要导出的地址簿</translation>
    </message>
    <message>
        <source>Specify data to export and File Name.</source>
        <translation>请指定要导出的数据和文件名。</translation>
    </message>
    <message>
        <source>Select Export Source</source>
        <translation>选择导出源</translation>
    </message>
    <message>
        <source>E-&amp;Mail</source>
        <translation>电子邮件(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;PC Fax Address Book</source>
        <translation>PC 传真地址簿(&amp;P)</translation>
    </message>
    <message>
        <source>File &amp;Name :</source>
        <translation>文件名(&amp;N):</translation>
    </message>
    <message>
        <source>Start &amp;Exporting</source>
        <translation>开始导出(&amp;E)</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Backup File for PM MF(*.abk)|*.abk|All Files (*.*)|*.*||</source>
        <translation>PM MF 备份文件(*.abk)|*.abk|所有文件 (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Fill in</source>
        <translation>请填写</translation>
    </message>
    <message>
        <source>You can only use alphanumeric characters(a-z A-Z 0-9) and symbols(@ . ! # $ % &amp; &apos; * + - / = ? ^ _ ` { | } ~).</source>
        <translation>只能使用字母数字字符(a-z A-Z 0-9)和符号(@ . ! # $ % &amp; &apos; * + - / = ? ^ _ ` { | } ~)。</translation>
    </message>
    <message>
        <source>You can only use alphanumeric characters and symbols(- . :).</source>
        <translation>只能使用字母数字字符和符号(- . :)。</translation>
    </message>
    <message>
        <source>You can only use numeric characters(0-9) and symbols(* # : = -).</source>
        <translation>只能使用数字字符(0-9)和符号(* # : = -)。</translation>
    </message>
    <message>
        <source>The value of %s is illegal.</source>
        <translation>%s 的值无效。</translation>
    </message>
    <message>
        <source>Please specify the number within the range from %d to %d.</source>
        <translation>请指定 %d 到 %d 范围内的数字。</translation>
    </message>
    <message>
        <source>Please specify Port Number within the range from 139, 445 or 5000 to 65535 when you specify Computer (SMB) for Server Type.</source>
        <translation>服务器类型指定为计算机 (SMB) 时,请将端口号指定为 139、445 或 5000 到 65535 范围内的值。</translation>
    </message>
    <message>
        <source>Please specify Port Number within the range from 21 or 5000 to 65535 when you specify Server (FTP) for Server Type.</source>
        <translation>服务器类型指定为服务器 (FTP) 时,请将端口号指定为 21 或 5000 到 65535 范围内的值。</translation>
    </message>
    <message>
        <source>Invalid Login Password.</source>
        <translation>登录密码无效。</translation>
    </message>
    <message>
        <source>Please re-enter.</source>
        <translation>请重新输入。</translation>
    </message>
    <message>
        <source>Incorrect Login Password. </source>
        <translation>登录密码不正确。 </translation>
    </message>
    <message>
        <source>The same Name and Phone Number already exists.  Do you want to save them?</source>
        <translation>已存在相同的名称和电话号码。是否保存?</translation>
    </message>
    <message>
        <source>The same Name and EMail Address already exists.  Do you want to save them?</source>
        <translation>已存在相同的名称和电子邮件地址。是否保存?</translation>
    </message>
    <message>
        <source>The same Name and Server Name / IP Address already exists.  Do you want to save them?</source>
        <translation>已存在相同的名称和服务器名称 / IP 地址。是否保存?</translation>
    </message>
    <message>
        <source>The specified ID already exists. Do you want to overwrite?</source>
        <translation>指定的 ID 已存在。是否覆盖?</translation>
    </message>
    <message>
        <source>&amp;Speed Dial Number :</source>
        <translation>快速拨号编号(&amp;S):</translation>
    </message>
    <message>
        <source>Spe&amp;cify an Address Number</source>
        <translation>指定地址编号(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Name :</source>
        <translation>名称(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Phone Number :</source>
        <translation>电话号码(&amp;P):</translation>
    </message>
    <message>
        <source>This Entry is a member &amp;of :</source>
        <translation>此条目所属的组(&amp;O):</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <translation>组成员(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Group ID :</source>
        <translation>组 ID(&amp;G):</translation>
    </message>
    <message>
        <source>Specify an Address &amp;Number</source>
        <translation>指定地址编号(&amp;N)</translation>
    </message>
    <message>
        <source>G&amp;roup Name :</source>
        <translation>组名称(&amp;R):</translation>
    </message>
    <message>
        <source>M&amp;embers in Group :</source>
        <translation>组成员(&amp;E):</translation>
    </message>
    <message>
        <source>Speed Dial - %03d : %s</source>
        <translation>快速拨号 - %03d : %s</translation>
    </message>
    <message>
        <source>Group Dial - %03d : %s</source>
        <translation>组拨号 - %03d : %s</translation>
    </message>
    <message>
        <source>The members have not been selected.</source>
        <translation>尚未选择成员。</translation>
    </message>
    <message>
        <source>Press OK button to register without selecting.</source>
        <translation>按“确定”按钮可不选择成员直接注册。</translation>
    </message>
    <message>
        <source>A&amp;ddress ID :</source>
        <translation>地址 ID(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;EMail Address :</source>
        <translation>电子邮件地址(&amp;E):</translation>
    </message>
    <message>
        <source>EMail Address - %03d : %s</source>
        <translation>电子邮件地址 - %03d : %s</translation>
    </message>
    <message>
        <source>Group Address - %03d : %s</source>
        <translation>组地址 - %03d : %s</translation>
    </message>
    <message>
        <source>&amp;Address ID :</source>
        <translation>地址 ID(&amp;A):</translation>
    </message>
    <message>
        <source>&amp;Server Type :</source>
        <translation>服务器类型(&amp;S):</translation>
    </message>
    <message>
        <source>Co&amp;mputer (SMB)</source>
        <translation>计算机 (SMB)(&amp;M)</translation>
    </message>
    <message>
        <source>Ser&amp;ver (FTP)</source>
        <translation>服务器 (FTP)(&amp;V)</translation>
    </message>
    <message>
        <source>Computer Settings &amp;wizard...</source>
        <translation>计算机设置向导(&amp;W)...</translation>
    </message>
    <message>
        <source>Server Name / &amp;IP Address :</source>
        <translation>服务器名称 / IP 地址(&amp;I):</translation>
    </message>
    <message>
        <source>Sha&amp;re Name :</source>
        <translation>共享名(&amp;R):</translation>
    </message>
    <message>
        <source>&amp;Path :</source>
        <translation>路径(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Login Name :</source>
        <translation>登录名(&amp;L):</translation>
    </message>
    <message>
        <source>Login Passwor&amp;d :</source>
        <translation>登录密码(&amp;D):</translation>
    </message>
    <message>
        <source>Con&amp;firm Login Password :</source>
        <translation>确认登录密码(&amp;F):</translation>
    </message>
    <message>
        <source>Por&amp;t Number :</source>
        <translation>端口号(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Use Default Port Number</source>
        <translation>使用默认端口号(&amp;U)</translation>
    </message>
    <message>
        <source>Server Address - %03d : %s</source>
        <translation>服务器地址 - %03d : %s</translation>
    </message>
    <message>
        <source>The settings that are already set will be cleared. Do you want to continue?</source>
        <translation>已设置的内容将被清除。是否继续?</translation>
    </message>
    <message>
        <source>&amp;Company :</source>
        <translation>公司(&amp;C):</translation>
    </message>
    <message>
        <source>No&amp;te :</source>
        <translation>备注(&amp;T):</translation>
    </message>
    <message>
        <source>PC Fax Speed Dial - %s</source>
        <translation>PC 传真快速拨号 - %s</translation>
    </message>
    <message>
        <source>PC Fax Group Dial - %s</source>
        <translation>PC 传真组拨号 - %s</translation>
    </message>
    <message>
        <source>&amp;List of Selectable Groups :</source>
        <translation>可选组列表(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;List of Selectable Registers :</source>
        <translation>可选注册项列表(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;Members in Group :</source>
        <translation>组成员(&amp;M):</translation>
    </message>
    <message>
        <source>Group Membership</source>
        <translation>组成员</translation>
    </message>
    <message>
        <source>Distribute Address Book</source>
        <translation>分发地址簿</translation>
    </message>
    <message>
        <source>Add devices to the list and select the check boxes of the devices you want to distribute the address book. 
Click &quot;Send Data to Checked Devices&quot; when ready.</source>
        <translation>将设备添加到列表中,并勾选要分发地址簿的设备的复选框。
准备就绪后,单击“将数据发送到勾选的设备”。</translation>
    </message>
    <message>
        <source>Search and add from &amp;network</source>
        <translation>从网络搜索并添加(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Manually add using IP Address...</source>
        <translation>使用 IP 地址手动添加(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Tick devices selected</source>
        <translation>勾选所选设备(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Panel Lock Password :</source>
        <translation>面板锁定密码(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Send Data to Checked Devices</source>
        <translation>将数据发送到勾选的设备(&amp;S)</translation>
    </message>
    <message>
        <source>Search Cr&amp;iteria...</source>
        <translation>搜索条件(&amp;I)...</translation>
    </message>
    <message>
        <source>Manually add using IP Address</source>
        <translation>使用 IP 地址手动添加</translation>
    </message>
    <message>
        <source>&amp;IP Address :</source>
        <translation>IP 地址(&amp;I):</translation>
    </message>
    <message>
        <source>Address Settings Wizard</source>
        <translation>地址设置向导</translation>
    </message>
    <message>
        <source>Computer Folder Settings</source>
        <translation>计算机文件夹设置</translation>
    </message>
    <message>
        <source>Enter information of the folder where scanned documents will be saved in.</source>
        <translation>请输入保存扫描文档的文件夹的信息。</translation>
    </message>
    <message>
        <source>Setup Scanner Account</source>
        <translation>设置扫描仪帐户</translation>
    </message>
    <message>
        <source>Following account will be created to access scan-in folder.</source>
        <translation>将创建以下帐户以访问扫描文件夹。</translation>
    </message>
    <message>
        <source>Scanner Account Configuration</source>
        <translation>扫描仪帐户配置</translation>
    </message>
    <message>
        <source>Please enter a user account that can access the shared folder.</source>
        <translation>请输入可以访问共享文件夹的用户帐户。</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>A new address will be created. Confirm below settings and press Finish.</source>
        <translation>将创建新地址。请确认以下设置并按“完成”。</translation>
    </message>
    <message>
        <source>&amp;Save In Folder :</source>
        <translation>保存文件夹(&amp;S):</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>浏览(&amp;W)...</translation>
    </message>
    <message>
        <source>&amp;Use a network shared folder as the Save In folder.</source>
        <translation>使用网络共享文件夹作为保存文件夹(&amp;U)。</translation>
    </message>
    <message>
        <source>Shared &amp;Folder :</source>
        <translation>共享文件夹(&amp;F):</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>浏览(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Auto Share :</source>
        <translation>自动共享(&amp;A):</translation>
    </message>
    <message>
        <source>S&amp;hare Name :</source>
        <translation>共享名(&amp;H):</translation>
    </message>
    <message>
        <source>Login &amp;Password :</source>
        <translation>登录密码(&amp;P):</translation>
    </message>
    <message>
        <source>Confirm Login P&amp;assword :</source>
        <translation>确认登录密码(&amp;A):</translation>
    </message>
    <message>
        <source>&amp;Enable edit</source>
        <translation>允许编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Settings :</source>
        <translation>设置:</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>You cannot specify a shared folder when its Computer Shared Name exceeds 32 bytes.</source>
        <translation>计算机共享名超过 32 字节时,无法指定共享文件夹。</translation>
    </message>
    <message>
        <source>Cannot set up Shared Name. Already exists.</source>
        <translation>无法设置共享名。该共享名已存在。</translation>
    </message>
    <message>
        <source>The &quot;Login Name&quot; has already existed. Do you want to use this account for scan?</source>
        <translation>“登录名”已存在。是否将此帐户用于扫描?</translation>
    </message>
    <message>
        <source>Save In (Server Name / IP Address)</source>
        <translation>保存位置(服务器名称 / IP 地址)</translation>
    </message>
    <message>
        <source>Folder to Share</source>
        <translation>要共享的文件夹</translation>
    </message>
    <message>
        <source>Scan Service User</source>
        <translation>扫描服务用户</translation>
    </message>
    <message>
        <source>Sharing the folder automatically</source>
        <translation>自动共享文件夹</translation>
    </message>
    <message>
        <source>Using user specified shared folder</source>
        <translation>使用用户指定的共享文件夹</translation>
    </message>
    <message>
        <source>Using user specified share name</source>
        <translation>使用用户指定的共享名</translation>
    </message>
    <message>
        <source>Creating a new user account</source>
        <translation>创建新用户帐户</translation>
    </message>
    <message>
        <source>Using the scanner account</source>
        <translation>使用扫描仪帐户</translation>
    </message>
    <message>
        <source>Using user specified account</source>
        <translation>使用用户指定的帐户</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Create and Use</source>
        <translation>创建并使用</translation>
    </message>
    <message>
        <source>Address Book Editor</source>
        <translation>地址簿编辑器</translation>
    </message>
    <message>
        <source>Address Books</source>
        <translation>地址簿</translation>
    </message>
    <message>
        <source>Printer Address Book</source>
        <translation>打印机地址簿</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>传真</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>PC Fax Address Book</source>
        <translation>PC 传真地址簿</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Register / Group</source>
        <translation>注册 / 组</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Register / Group Information</source>
        <translation>注册 / 组信息</translation>
    </message>
    <message>
        <source>Updated On</source>
        <translation>更新时间</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>电话号码</translation>
    </message>
    <message>
        <source>EMail Address</source>
        <translation>电子邮件地址</translation>
    </message>
    <message>
        <source>Server Type</source>
        <translation>服务器类型</translation>
    </message>
    <message>
        <source>Server Name / IP Address</source>
        <translation>服务器名称 / IP 地址</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>共享名</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>登录名</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>端口号</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>公司</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Communication Mode</source>
        <translation>通信模式</translation>
    </message>
    <message>
        <source>Address Book has been updated. 
Do you want to save changes?</source>
        <translation>地址簿已更新。
是否保存更改?</translation>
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
        <translation>组名称</translation>
    </message>
    <message>
        <source>This Entry is a member of :</source>
        <translation>此条目所属的组:</translation>
    </message>
    <message>
        <source>Members in Group :</source>
        <translation>组成员:</translation>
    </message>
    <message>
        <source>Current Membership</source>
        <translation>当前所属组</translation>
    </message>
    <message>
        <source>Address Book Data for PM MF(*.abd)|*.abd|All Files (*.*)|*.*||</source>
        <translation>PM MF 地址簿数据(*.abd)|*.abd|所有文件 (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Entry Data: %d</source>
        <translation>条目数据: %d</translation>
    </message>
    <message>
        <source>, ABD File Name %s</source>
        <translation>, ABD 文件名 %s</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>CSV File (*.csv)|*.csv|All Files (*.*)|*.*||</source>
        <translation>CSV 文件 (*.csv)|*.csv|所有文件 (*.*)|*.*||</translation>
    </message>
    <message>
        <source>There are %d entries.</source>
        <translation>共有 %d 个条目。</translation>
    </message>
    <message>
        <source>Confirm members of %s and press OK to save.</source>
        <translation>请确认 %s 的成员,然后按“确定”保存。</translation>
    </message>
    <message>
        <source>Copy - %s</source>
        <translation>副本 - %s</translation>
    </message>
    <message>
        <source>Copy (%d) - %s</source>
        <translation>副本 (%d) - %s</translation>
    </message>
    <message>
        <source>Invalid characters in %s.</source>
        <translation>%s 中含有无效字符。</translation>
    </message>
    <message>
        <source>You can only use alphanumeric(a-z A-Z 0-9) characters and symbols.</source>
        <translation>只能使用字母数字(a-z A-Z 0-9)字符和符号。</translation>
    </message>
    <message>
        <source>Do you want to cancel changes and retrieve updated device information?</source>
        <translation>是否放弃更改并获取设备的最新信息?</translation>
    </message>
    <message>
        <source>Any of these words</source>
        <translation>包含任一词</translation>
    </message>
    <message>
        <source>All of these words</source>
        <translation>包含所有词</translation>
    </message>
    <message>
        <source>None of these words</source>
        <translation>不包含这些词</translation>
    </message>
    <message>
        <source>Start with these words</source>
        <translation>以这些词开头</translation>
    </message>
    <message>
        <source>End with these words</source>
        <translation>以这些词结尾</translation>
    </message>
    <message>
        <source>, Group Data: %d</source>
        <translation>, 组数据: %d</translation>
    </message>
    <message>
        <source>Import has been completed.</source>
        <translation>导入已完成。</translation>
    </message>
    <message>
        <source>Cannot read the file.</source>
        <translation>无法读取文件。</translation>
    </message>
    <message>
        <source>Cannot write in the file.</source>
        <translation>无法写入文件。</translation>
    </message>
    <message>
        <source>Backup has been completed.</source>
        <translation>备份已完成。</translation>
    </message>
    <message>
        <source>Export has been completed.</source>
        <translation>导出已完成。</translation>
    </message>
    <message>
        <source>Restore has been completed.</source>
        <translation>还原已完成。</translation>
    </message>
    <message>
        <source>Unable to connect to the device.
The cable may be disconnected, or the power may be off.</source>
        <translation>无法连接到设备。
电缆可能已断开,或电源可能已关闭。</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>无法保存设置。</translation>
    </message>
    <message>
        <source>Reading the address book from the device…</source>
        <translation>正在从设备读取地址簿…</translation>
    </message>
    <message>
        <source>Writing the address book to the device…</source>
        <translation>正在将地址簿写入设备…</translation>
    </message>
    <message>
        <source>Sending the address book to the devices…</source>
        <translation>正在将地址簿发送到设备…</translation>
    </message>
    <message>
        <source>The device&apos;s panel is locked after too many wrong passwords. Try again in a minute.</source>
        <translation>设备的操作面板因密码错误次数过多已被锁定。请一分钟后再试。</translation>
    </message>
    <message>
        <source>Copyright © 2026 Pelmora Corporation. All rights reserved.</source>
        <translation>版权所有 © 2026 Pelmora Corporation。保留所有权利。</translation>
    </message>
    <message>
        <source>Address Book to Import</source>
        <translation>要导入的地址簿</translation>
    </message>
    <message>
        <source>Specify File Name and the address book to import into.</source>
        <translation>请指定文件名和要导入到的地址簿。</translation>
    </message>
    <message>
        <source>Select Import Destination</source>
        <translation>选择导入目标</translation>
    </message>
    <message>
        <source>Start &amp;Importing</source>
        <translation>开始导入(&amp;I)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>&amp;International dialling prefix (dialled for &quot;+&quot;):</source>
        <translation>国际冠码（代替 &quot;+&quot; 拨打）(&amp;I):</translation>
    </message>
    <message>
        <source>Import Preview</source>
        <translation>导入预览</translation>
    </message>
    <message>
        <source>Address book:</source>
        <translation>通讯簿:</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>编码(&amp;E):</translation>
    </message>
    <message>
        <source>&amp;Delimiter:</source>
        <translation>分隔符(&amp;D):</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>逗号</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>分号</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>制表符</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>列(&amp;C):</translation>
    </message>
    <message>
        <source>The columns of this file were not recognised. Choose what each column holds.</source>
        <translation>无法识别此文件的列。请选择每列包含的内容。</translation>
    </message>
    <message>
        <source>%d of %d rows will be imported.</source>
        <translation>将导入 %d 行(共 %d 行)。</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>行</translation>
    </message>
    <message>
        <source>%s in file</source>
        <translation>文件中的%s</translation>
    </message>
    <message>
        <source>%s to store</source>
        <translation>要保存的%s</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Imported with changes</source>
        <translation>导入(有更改)</translation>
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
        <translation>中间名</translation>
    </message>
    <message>
        <source>Family Name</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>Fax Number</source>
        <translation>传真号码</translation>
    </message>
    <message>
        <source>Phone Type</source>
        <translation>电话类型</translation>
    </message>
    <message>
        <source>The row is damaged and cannot be read.</source>
        <translation>该行已损坏,无法读取。</translation>
    </message>
    <message>
        <source>The row has no name.</source>
        <translation>该行没有名称。</translation>
    </message>
    <message>
        <source>The row has no number the device can dial.</source>
        <translation>该行没有设备可拨打的号码。</translation>
    </message>
    <message>
        <source>The row has no e-mail address.</source>
        <translation>该行没有电子邮件地址。</translation>
    </message>
    <message>
        <source>The e-mail address is not valid.</source>
        <translation>电子邮件地址无效。</translation>
    </message>
    <message>
        <source>The communication mode is not valid.</source>
        <translation>通信模式无效。</translation>
    </message>
    <message>
        <source>The address book is full.</source>
        <translation>通讯簿已满。</translation>
    </message>
    <message>
        <source>The name is written in Latin letters for the device.</source>
        <translation>名称已转换为设备可用的拉丁字母。</translation>
    </message>
    <message>
        <source>Characters the device cannot show were left out of the name.</source>
        <translation>名称中设备无法显示的字符已省略。</translation>
    </message>
    <message>
        <source>The name is shortened to fit.</source>
        <translation>名称已缩短。</translation>
    </message>
    <message>
        <source>The name is made from other fields of the row.</source>
        <translation>名称由该行的其他字段组成。</translation>
    </message>
    <message>
        <source>The number is converted to digits the device dials.</source>
        <translation>号码已转换为设备可拨打的数字。</translation>
    </message>
    <message>
        <source>The company or note is shortened to fit.</source>
        <translation>公司或备注已缩短。</translation>
    </message>
    <message>
        <source>Imported: %d
Skipped: %d</source>
        <translation>已导入: %d
已跳过: %d</translation>
    </message>
    <message>
        <source>Save &amp;Skipped Rows...</source>
        <translation>保存跳过的行(&amp;S)...</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>原因</translation>
    </message>
    <message>
        <source>Column in file</source>
        <translation>文件中的列</translation>
    </message>
    <message>
        <source>Imported as</source>
        <translation>导入为</translation>
    </message>
    <message>
        <source>The backup cannot be restored: in server entry %s (&quot;%s&quot;), the %s does not meet the device&apos;s rules. Nothing has been restored.</source>
        <translation>无法还原备份：服务器条目 %s（“%s”）的%s不符合设备的规则。未还原任何内容。</translation>
    </message>
    <message>
        <source>&amp;Retry Failed Devices</source>
        <translation>重试失败的设备(&amp;R)</translation>
    </message>
    <message>
        <source>Save Res&amp;ults...</source>
        <translation>保存结果(&amp;U)...</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>正在发送...</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Stop Sendin&amp;g</source>
        <translation>停止发送(&amp;G)</translation>
    </message>
    <message>
        <source>The file was kept as &quot;%s&quot;.</source>
        <translation>文件已保留为“%s”。</translation>
    </message>
    <message>
        <source>The scanner account file was written by another version of this program. It was kept as &quot;%s&quot; and the scanner account is not changed.</source>
        <translation>扫描仪帐户文件是由本程序的其他版本写入的。该文件已保留为“%s”，扫描仪帐户未更改。</translation>
    </message>
    <message>
        <source>This Save In Folder cannot be used: an address holds a server name of up to 64 characters and a path below the share of up to 96 characters.</source>
        <translation>无法使用此保存文件夹：地址中的服务器名称最多为 64 个字符，共享下的路径最多为 96 个字符。</translation>
    </message>
    <message>
        <source>Show C&amp;hanges...</source>
        <translation>显示更改(&amp;H)...</translation>
    </message>
    <message>
        <source>Show Changes...</source>
        <translation>显示更改...</translation>
    </message>
    <message>
        <source>Show Changes</source>
        <translation>显示更改</translation>
    </message>
    <message>
        <source>Saving the Printer Address Book writes these changes to the device:</source>
        <translation>保存打印机地址簿时将把以下更改写入设备：</translation>
    </message>
    <message>
        <source>No changes: the Printer Address Book is the same as on the device.</source>
        <translation>没有更改：打印机地址簿与设备上的相同。</translation>
    </message>
    <message>
        <source>On the Device</source>
        <translation>设备上</translation>
    </message>
    <message>
        <source>To Be Saved</source>
        <translation>将保存</translation>
    </message>
    <message>
        <source>added</source>
        <translation>已添加</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>已删除</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>已更改</translation>
    </message>
    <message>
        <source>%s %s (%s)</source>
        <translation>%s %s (%s)</translation>
    </message>
    <message>
        <source>%s (%d added, %d changed, %d removed)</source>
        <translation>%s（添加 %d，更改 %d，删除 %d）</translation>
    </message>
    <message>
        <source>Fax Speed Dials</source>
        <translation>传真快速拨号</translation>
    </message>
    <message>
        <source>Fax Groups</source>
        <translation>传真组</translation>
    </message>
    <message>
        <source>EMail Addresses</source>
        <translation>电子邮件地址</translation>
    </message>
    <message>
        <source>EMail Groups</source>
        <translation>电子邮件组</translation>
    </message>
    <message>
        <source>Server Addresses</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>PC Fax Entries</source>
        <translation>PC 传真条目</translation>
    </message>
    <message>
        <source>PC Fax Groups</source>
        <translation>PC 传真组</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>成员</translation>
    </message>
    <message>
        <source>A program of another user of this computer answers at the device&apos;s address, in place of the device. Nothing was sent to it, the panel password neither. Ask your administrator to check the device&apos;s USB service.</source>
        <translation>此计算机上另一用户的程序在设备地址上应答，冒充了设备。未向其发送任何内容，包括面板密码。请让管理员检查设备的 USB 服务。</translation>
    </message>
    <message>
        <source>No secret store of the desktop is running, so the scanner account&apos;s password is kept in the file &quot;%s&quot;, which only you can read.</source>
        <translation>桌面的密钥存储未运行，因此扫描仪帐户的密码保存在文件“%s”中，只有您可以读取。</translation>
    </message>
    <message>
        <source>The scanner account&apos;s password could not be read from the desktop&apos;s secret store. The scanner account file was kept as &quot;%s&quot; and the scanner account is not changed.</source>
        <translation>无法从桌面的密钥存储中读取扫描仪帐户的密码。扫描仪帐户文件已保存为“%s”，扫描仪帐户未更改。</translation>
    </message>
    <message>
        <source>The device&apos;s address book was changed by someone else since it was read. Nothing was saved.</source>
        <translation>设备的地址簿在读取后已被他人更改。未保存任何内容。</translation>
    </message>
    <message>
        <source>Address Book Changed on the Device</source>
        <translation>设备上的地址簿已更改</translation>
    </message>
    <message>
        <source>The device&apos;s address book was changed by someone else since it was read, so nothing was saved. These are the changes made on the device.

Merge keeps their changes and yours. Reload shows the device&apos;s address book and drops your unsaved changes to it. Cancel lets you go on editing.</source>
        <translation>设备的地址簿在读取后已被他人更改，因此未保存任何内容。以下是在设备上所做的更改。

“合并”会同时保留对方和您的更改。“重新载入”会显示设备的地址簿，并放弃您对其未保存的更改。“取消”可让您继续编辑。</translation>
    </message>
    <message>
        <source>As Read</source>
        <translation>读取时</translation>
    </message>
    <message>
        <source>On the Device Now</source>
        <translation>设备上的当前内容</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>合并(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>重新载入(&amp;R)</translation>
    </message>
    <message>
        <source>These records were changed both on the device and here:

%s

Keep your version of them?
Yes: yours replace the device&apos;s changes to them.
No: the device&apos;s changes stay.</source>
        <translation>以下记录在设备上和此处都已更改：

%s

要保留您的版本吗？
是：用您的版本替换设备上对它们的更改。
否：保留设备上的更改。</translation>
    </message>
    <message>
        <source>%s %s %s</source>
        <translation>%s %s %s</translation>
    </message>
    <message>
        <source>Your home folder cannot be shared for the scanner.</source>
        <translation>不能为扫描仪共享您的主文件夹。</translation>
    </message>
    <message>
        <source>A folder that holds home folders cannot be shared for the scanner.</source>
        <translation>不能为扫描仪共享包含主文件夹的文件夹。</translation>
    </message>
    <message>
        <source>A hidden folder (a name starting with &quot;.&quot;) or a folder inside one cannot be shared for the scanner.</source>
        <translation>不能为扫描仪共享隐藏文件夹（名称以“.”开头）或其中的文件夹。</translation>
    </message>
    <message>
        <source>Whoever learns the scanner&apos;s password could change the files in the shared folder, among them the settings your programs start with.</source>
        <translation>知道扫描仪密码的人可以更改共享文件夹中的文件，包括您的程序启动时使用的设置。</translation>
    </message>
    <message>
        <source>Use the folder %1 for the scans instead? It is created if it does not exist.</source>
        <translation>是否改用文件夹 %1 保存扫描？如果该文件夹不存在，将会创建它。</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>&amp;Device History...</source>
        <translation>设备历史记录(&amp;D)...</translation>
    </message>
    <message>
        <source>Device History</source>
        <translation>设备历史记录</translation>
    </message>
    <message>
        <source>Writes to the address book of the device %s, newest first. Restore loads the book the device held before the write you choose and shows what saving it changes; nothing is written to the device until you agree.</source>
        <translation>对设备 %s 地址簿的写入，最新的在前。“还原”会载入所选写入之前设备中的地址簿，并显示保存它将进行的更改；在您同意之前不会向设备写入任何内容。</translation>
    </message>
    <message>
        <source>No write to this device has been recorded.</source>
        <translation>尚未记录对此设备的写入。</translation>
    </message>
    <message>
        <source>Written By</source>
        <translation>写入者</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>还原(&amp;R)</translation>
    </message>
    <message>
        <source>The book before this write is not kept: it cannot be restored.</source>
        <translation>此次写入之前的地址簿未保留，无法还原。</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>正在读取...</translation>
    </message>
    <message>
        <source>Could not be read: %s</source>
        <translation>无法读取：%s</translation>
    </message>
    <message>
        <source>No changes</source>
        <translation>无更改</translation>
    </message>
    <message>
        <source>The address book as the device held it before that write is now loaded and its changes were shown. Save it to the device now?</source>
        <translation>已载入该次写入之前设备中的地址簿，并已显示其更改。现在将其保存到设备吗？</translation>
    </message>
    <message>
        <source>Nothing was written to the device: a copy of the address book it holds could not be kept in &quot;%s&quot; for undoing the write. Check that the folder is yours and the disk has room.</source>
        <translation>未向设备写入任何内容：无法在“%s”中保留设备地址簿的副本以便撤消写入。请检查该文件夹是否属于您以及磁盘是否有空间。</translation>
    </message>
    <message>
        <source>&amp;View Changes...</source>
        <translation>查看更改(&amp;V)...</translation>
    </message>
    <message>
        <source>These devices could not be read, so what they would lose is not known:
%s

Send to them anyway? No leaves them out.</source>
        <translation>无法读取这些设备，因此不知道它们会丢失什么：
%s

仍然发送到这些设备吗？选择“否”将跳过它们。</translation>
    </message>
    <message>
        <source>The address book to be sent holds no entries at all. Sending it removes everything these devices hold:
%s

Send the empty address book?</source>
        <translation>要发送的通讯簿中没有任何条目。发送后，这些设备中的所有内容都将被删除：
%s

确实要发送空通讯簿吗？</translation>
    </message>
    <message>
        <source>These devices will lose records:</source>
        <translation>这些设备将丢失记录：</translation>
    </message>
    <message>
        <source>... and %d more</source>
        <translation>...以及另外 %d 台</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>未发送</translation>
    </message>
    <message>
        <source>The address book is still being sent. Stop after the devices under way?
The devices not yet sent keep their address book and are listed as &quot;Not sent&quot;.</source>
        <translation>通讯簿仍在发送中。是否在正在发送的设备完成后停止？
尚未发送的设备将保留其通讯簿，并显示为“未发送”。</translation>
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
        <translation>粘贴的服务器条目来自另一个窗口，不含登录密码（密码从不放到剪贴板上）。请在保存前在服务器编辑器中重新输入每个密码，否则设备无法登录到服务器。</translation>
    </message>
    <message>
        <source>Address Book Files (*.csv *.vcf *.ldif *.ldi *.txt)|*.csv;*.vcf;*.ldif;*.ldi;*.txt|CSV Files (*.csv)|*.csv|vCard Files (*.vcf)|*.vcf|LDIF Files (*.ldif *.ldi)|*.ldif;*.ldi|Text Files (*.txt)|*.txt|All Files (*.*)|*.*||</source>
        <translation>地址簿文件 (*.csv *.vcf *.ldif *.ldi *.txt)|*.csv;*.vcf;*.ldif;*.ldi;*.txt|CSV 文件 (*.csv)|*.csv|vCard 文件 (*.vcf)|*.vcf|LDIF 文件 (*.ldif *.ldi)|*.ldif;*.ldi|文本文件 (*.txt)|*.txt|所有文件 (*.*)|*.*||</translation>
    </message>
    <message>
        <source>List of recipients</source>
        <translation>收件人列表</translation>
    </message>
    <message>
        <source>The row has more than 4,096 columns or a value of more than 1,048,576 characters. The file is read no further.</source>
        <translation>该行超过 4,096 列，或有值超过 1,048,576 个字符。文件不再继续读取。</translation>
    </message>
    <message>
        <source>The file has no column titles: its columns were recognised by their content. Check what each column holds.</source>
        <translation>该文件没有列标题：已根据内容识别各列。请检查每列的内容。</translation>
    </message>
    <message>
        <source>&amp;Umlauts:</source>
        <translation>变音字母(&amp;U):</translation>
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
        <translation>%s（来自列“%s”）</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>条目</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>No entries match</source>
        <translation>没有匹配的条目</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Rows of the file</source>
        <translation>文件中的行</translation>
    </message>
</context>
</TS>
