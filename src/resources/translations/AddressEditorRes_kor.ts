<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>StringTable</name>
    <message>
        <source>Do you want to delete the selected data?</source>
        <translation>선택한 데이터를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Finished searching to the end. Do you want to continue searching from the beginning?</source>
        <translation>끝까지 검색했습니다. 처음부터 계속 검색하시겠습니까?</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Communication failure. Please check the cable connection to Device.</source>
        <translation>통신 오류입니다. 장치와의 케이블 연결을 확인하십시오.</translation>
    </message>
    <message>
        <source>Address book data on your PC is different from data on the device.
Do you want to overwrite the data on the device?</source>
        <translation>PC의 주소록 데이터가 장치의 데이터와 다릅니다.
장치의 데이터를 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>Cannot add. Maximum number of members exceeded.</source>
        <translation>추가할 수 없습니다. 최대 멤버 수를 초과했습니다.</translation>
    </message>
    <message>
        <source>Error: Maximum number of data exceeded. Delete unused data and try again.</source>
        <translation>오류: 최대 데이터 수를 초과했습니다. 사용하지 않는 데이터를 삭제한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Address ID</source>
        <translation>주소 ID</translation>
    </message>
    <message>
        <source>Speed Dial</source>
        <translation>단축 다이얼</translation>
    </message>
    <message>
        <source>(%s)</source>
        <translation>(%s)</translation>
    </message>
    <message>
        <source>Address Book Editor
</source>
        <translation>주소록 편집기
</translation>
    </message>
    <message>
        <source>Do you want to cancel changes and create new PC Fax Address Book file?</source>
        <translation>변경 내용을 취소하고 새 PC 팩스 주소록 파일을 만드시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to cancel changes and open PC Fax Address Book file?</source>
        <translation>변경 내용을 취소하고 PC 팩스 주소록 파일을 여시겠습니까?</translation>
    </message>
    <message>
        <source>Subject Line</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Message Body</source>
        <translation>메시지 본문</translation>
    </message>
    <message>
        <source>The Printer Address Book cannot be accessed when the scanner is being used.</source>
        <translation>스캐너를 사용하는 중에는 프린터 주소록에 액세스할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot save because Address Book is being used by the device.
Wait a while and then try again.</source>
        <translation>장치에서 주소록을 사용하는 중이므로 저장할 수 없습니다.
잠시 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Pelmora Quillon518</source>
        <translation>Pelmora Quillon518</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>참고:</translation>
    </message>
    <message>
        <source>001 - 008 can be used as Speed Dial IDs.</source>
        <translation>001 - 008은 단축 다이얼 ID로 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>No response from the device.  Check the power supply or the cable of the device.  If the device is in use, please wait until it is released.</source>
        <translation>장치에서 응답이 없습니다. 장치의 전원이나 케이블을 확인하십시오. 장치를 사용 중이면 사용이 끝날 때까지 기다리십시오.</translation>
    </message>
    <message>
        <source>Do you want to try connecting to the same device again with the same connection method?</source>
        <translation>같은 연결 방법으로 같은 장치에 다시 연결하시겠습니까?</translation>
    </message>
    <message>
        <source>If you select No, you can change the connection method and try again.</source>
        <translation>[아니요]를 선택하면 연결 방법을 변경하여 다시 시도할 수 있습니다.</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>The address book will be sent to %d device(s).  Are you sure?</source>
        <translation>주소록을 장치 %d대에 보냅니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>A device with the same IP Address already exists.</source>
        <translation>같은 IP 주소의 장치가 이미 있습니다.</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>성공</translation>
    </message>
    <message>
        <source>Password Authentication Error</source>
        <translation>암호 인증 오류</translation>
    </message>
    <message>
        <source>The Fax Address Book cannot be updated due to a fax waiting in the delay queue.</source>
        <translation>지연 대기열에서 대기 중인 팩스가 있어 팩스 주소록을 업데이트할 수 없습니다.</translation>
    </message>
    <message>
        <source>Process canceled.</source>
        <translation>처리가 취소되었습니다.</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>연결 오류</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Data sent successfully.</source>
        <translation>데이터를 보냈습니다.</translation>
    </message>
    <message>
        <source>Some printers cannot be updated. See Status column in the list.</source>
        <translation>일부 프린터를 업데이트할 수 없습니다. 목록의 상태 열을 확인하십시오.</translation>
    </message>
    <message>
        <source>Update New file. SMB Quick Setting file has defect.  
 Browse for Help about this constraint.</source>
        <translation>새 파일로 업데이트합니다. SMB 빠른 설정 파일에 결함이 있습니다.
 이 제한에 대해서는 도움말을 참조하십시오.</translation>
    </message>
    <message>
        <source>Failed to save the fax changes
Of changed IDs, because some have been configured as Delayed Start. 
Reconfigure them after completing the Delayed Start.</source>
        <translation>팩스 변경 내용을 저장하지 못했습니다
변경된 ID 중 일부가 지연 전송으로 설정되어 있습니다.
지연 전송이 끝난 후 다시 설정하십시오.</translation>
    </message>
    <message>
        <source>Data maybe corrupted or incorrect format.</source>
        <translation>데이터가 손상되었거나 형식이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>Enter a 4-digit number.</source>
        <translation>4자리 숫자를 입력하십시오.</translation>
    </message>
    <message>
        <source>Invalid IP Address.Please re-enter.</source>
        <translation>IP 주소가 잘못되었습니다. 다시 입력하십시오.</translation>
    </message>
    <message>
        <source>Unable to create the Scan Service User.</source>
        <translation>스캔 서비스 사용자를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to share the folder.</source>
        <translation>폴더를 공유할 수 없습니다.</translation>
    </message>
    <message>
        <source>Account for the scanner to save the scanned images to PC</source>
        <translation>스캐너가 스캔한 이미지를 PC에 저장하기 위한 계정</translation>
    </message>
    <message>
        <source>Sharing for the scanner to save the scanned images to PC</source>
        <translation>스캐너가 스캔한 이미지를 PC에 저장하기 위한 공유</translation>
    </message>
    <message>
        <source>Computer (SMB)</source>
        <translation>컴퓨터(SMB)</translation>
    </message>
    <message>
        <source>Server (FTP)</source>
        <translation>서버(FTP)</translation>
    </message>
    <message>
        <source>Group ID</source>
        <translation>그룹 ID</translation>
    </message>
    <message>
        <source>Login Password</source>
        <translation>로그인 암호</translation>
    </message>
    <message>
        <source>Speed Dial Number</source>
        <translation>단축 다이얼 번호</translation>
    </message>
    <message>
        <source>Auto Share</source>
        <translation>자동 공유</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>찾아보기(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Add &gt;&gt;</source>
        <translation>추가(&amp;A) &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Delete</source>
        <translation>&lt;&lt; 삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Address Book Editor Help</source>
        <translation>주소록 편집기 도움말</translation>
    </message>
    <message>
        <source>No help is available for this topic.</source>
        <translation>이 항목에 대한 도움말이 없습니다.</translation>
    </message>
    <message>
        <source>Starting Address Book Editor</source>
        <translation>주소록 편집기 시작</translation>
    </message>
    <message>
        <source>Select the connection method to your device.
Select Offline when you only want to edit the Fax Address Book without connecting to the device.</source>
        <translation>장치에 연결할 방법을 선택하십시오.
장치에 연결하지 않고 팩스 주소록만 편집하려면 [오프라인]을 선택하십시오.</translation>
    </message>
    <message>
        <source>Connect via &amp;USB Cable</source>
        <translation>USB 케이블로 연결(&amp;U)</translation>
    </message>
    <message>
        <source>Connect via &amp;Network</source>
        <translation>네트워크로 연결(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Offline (Only PC Fax Address Book can be edited)</source>
        <translation>오프라인(PC 팩스 주소록만 편집 가능)(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save this device and do not show this dialog box again.</source>
        <translation>이 장치를 저장하고 이 대화 상자를 다시 표시하지 않음(&amp;S).</translation>
    </message>
    <message>
        <source>IP Address Settings</source>
        <translation>IP 주소 설정</translation>
    </message>
    <message>
        <source>To select a printer, enter its IP Address or search one from the network.</source>
        <translation>프린터를 선택하려면 IP 주소를 입력하거나 네트워크에서 검색하십시오.</translation>
    </message>
    <message>
        <source>IP &amp;Address :</source>
        <translation>IP 주소(&amp;A):</translation>
    </message>
    <message>
        <source>&amp;Search all printers from the network</source>
        <translation>네트워크에서 모든 프린터 검색(&amp;S)</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Sea&amp;rch again</source>
        <translation>다시 검색(&amp;R)</translation>
    </message>
    <message>
        <source>Search &amp;Criteria...</source>
        <translation>검색 조건(&amp;C)...</translation>
    </message>
    <message>
        <source>Search Criteria</source>
        <translation>검색 조건</translation>
    </message>
    <message>
        <source>Subnet &amp;Address :</source>
        <translation>서브넷 주소(&amp;A):</translation>
    </message>
    <message>
        <source>Search &amp;Time :</source>
        <translation>검색 시간(&amp;T):</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <source>&amp;Community Name :</source>
        <translation>커뮤니티 이름(&amp;C):</translation>
    </message>
    <message>
        <source>Enter a value within the range of 1 - 60 seconds for Search Time.</source>
        <translation>검색 시간에 1 - 60초 범위의 값을 입력하십시오.</translation>
    </message>
    <message>
        <source>Unable to connect to the device</source>
        <translation>장치에 연결할 수 없음</translation>
    </message>
    <message>
        <source>Unable to retrieve address data from the device.
The cable may be disconnected, or the power may be off.
Only PC Fax Address Book will be shown.</source>
        <translation>장치에서 주소 데이터를 가져올 수 없습니다.
케이블이 분리되었거나 전원이 꺼져 있을 수 있습니다.
PC 팩스 주소록만 표시됩니다.</translation>
    </message>
    <message>
        <source>&amp;Do not show this message again.</source>
        <translation>이 메시지를 다시 표시하지 않음(&amp;D).</translation>
    </message>
    <message>
        <source>Environmental Settings</source>
        <translation>환경 설정</translation>
    </message>
    <message>
        <source>New Speed Dial Assignment</source>
        <translation>새 단축 다이얼 지정</translation>
    </message>
    <message>
        <source>Start from the next available &amp;smallest Speed Dial ID</source>
        <translation>사용 가능한 가장 작은 단축 다이얼 ID부터 시작(&amp;S)</translation>
    </message>
    <message>
        <source>Start from the next available &amp;largest Speed Dial ID</source>
        <translation>사용 가능한 가장 큰 단축 다이얼 ID 다음부터 시작(&amp;L)</translation>
    </message>
    <message>
        <source>Search Setup</source>
        <translation>검색 설정</translation>
    </message>
    <message>
        <source>Real-&amp;time</source>
        <translation>실시간(&amp;T)</translation>
    </message>
    <message>
        <source>Press &amp;Enter to Start</source>
        <translation>Enter 키를 눌러 시작(&amp;E)</translation>
    </message>
    <message>
        <source>Reset &quot;&amp;Do not show this message again&quot;</source>
        <translation>&quot;이 메시지를 다시 표시하지 않음&quot; 초기화(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Check for Updated Information</source>
        <translation>업데이트된 정보 확인(&amp;C)</translation>
    </message>
    <message>
        <source>Connect to Ano&amp;ther Device...</source>
        <translation>다른 장치에 연결(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;New PC Fax Address Book File...</source>
        <translation>새 PC 팩스 주소록 파일(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Open PC Fax Address Book File...</source>
        <translation>PC 팩스 주소록 파일 열기(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>가져오기(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>내보내기(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Backup Printer Address Book...</source>
        <translation>프린터 주소록 백업(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Restore Printer Address Book...</source>
        <translation>프린터 주소록 복원(&amp;R)...</translation>
    </message>
    <message>
        <source>Distrib&amp;ute Address Book...</source>
        <translation>주소록 배포(&amp;U)...</translation>
    </message>
    <message>
        <source>Save &amp;All</source>
        <translation>모두 저장(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>Save P&amp;rinter Address Book</source>
        <translation>프린터 주소록 저장(&amp;R)</translation>
    </message>
    <message>
        <source>Save &amp;PC Fax Address Book</source>
        <translation>PC 팩스 주소록 저장(&amp;P)</translation>
    </message>
    <message>
        <source>Save &amp;PC Fax Address Book as...</source>
        <translation>PC 팩스 주소록을 다른 이름으로 저장(&amp;P)...</translation>
    </message>
    <message>
        <source>En&amp;vironmental Settings...</source>
        <translation>환경 설정(&amp;V)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>다시 실행(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>모두 선택(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Search...</source>
        <translation>검색(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>도구 모음(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>표준(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;earch</source>
        <translation>검색(&amp;E)</translation>
    </message>
    <message>
        <source>Status &amp;Bar</source>
        <translation>상태 표시줄(&amp;B)</translation>
    </message>
    <message>
        <source>S&amp;ort</source>
        <translation>정렬(&amp;O)</translation>
    </message>
    <message>
        <source>T&amp;ype</source>
        <translation>유형(&amp;Y)</translation>
    </message>
    <message>
        <source>Register / Gro&amp;up</source>
        <translation>등록 / 그룹(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;ID</source>
        <translation>ID(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>이름(&amp;N)</translation>
    </message>
    <message>
        <source>Register / Group In&amp;formation</source>
        <translation>등록 / 그룹 정보(&amp;F)</translation>
    </message>
    <message>
        <source>Upd&amp;ated On</source>
        <translation>업데이트 날짜(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Phone Number</source>
        <translation>전화번호(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;EMail Address</source>
        <translation>이메일 주소(&amp;E)</translation>
    </message>
    <message>
        <source>Ser&amp;ver Name / IP Address</source>
        <translation>서버 이름 / IP 주소(&amp;V)</translation>
    </message>
    <message>
        <source>Se&amp;rver Type</source>
        <translation>서버 유형(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Share Name</source>
        <translation>공유 이름(&amp;S)</translation>
    </message>
    <message>
        <source>Pat&amp;h</source>
        <translation>경로(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Login Name</source>
        <translation>로그인 이름(&amp;L)</translation>
    </message>
    <message>
        <source>P&amp;ort Number</source>
        <translation>포트 번호(&amp;O)</translation>
    </message>
    <message>
        <source>Co&amp;mpany</source>
        <translation>회사(&amp;M)</translation>
    </message>
    <message>
        <source>No&amp;te</source>
        <translation>메모(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Customize View...</source>
        <translation>보기 사용자 지정(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Tool</source>
        <translation>도구(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>새로 만들기(&amp;N)</translation>
    </message>
    <message>
        <source>%s is shared as %s. File(s) in this folder may be in use. Deleting the data will cancel folder sharing. Do you still want to disable folder sharing?</source>
        <translation>%s이(가) %s(으)로 공유되어 있습니다. 이 폴더의 파일이 사용 중일 수 있습니다. 데이터를 삭제하면 폴더 공유가 취소됩니다. 그래도 폴더 공유를 해제하시겠습니까?</translation>
    </message>
    <message>
        <source>New (&amp;Printer Address Book)</source>
        <translation>새로 만들기(프린터 주소록)(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Fax</source>
        <translation>팩스(&amp;F)</translation>
    </message>
    <message>
        <source>New &amp;Entry...</source>
        <translation>새 항목(&amp;E)...</translation>
    </message>
    <message>
        <source>New &amp;Group...</source>
        <translation>새 그룹(&amp;G)...</translation>
    </message>
    <message>
        <source>&amp;EMail</source>
        <translation>이메일(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Server...</source>
        <translation>서버(&amp;S)...</translation>
    </message>
    <message>
        <source>New (P&amp;C Fax Address Book)</source>
        <translation>새로 만들기(PC 팩스 주소록)(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>편집(&amp;E)...</translation>
    </message>
    <message>
        <source>EMail &amp;Message Settings...</source>
        <translation>이메일 메시지 설정(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>New (Printer Address Book)</source>
        <translation>새로 만들기(프린터 주소록)</translation>
    </message>
    <message>
        <source>New (PC Fax Address Book)</source>
        <translation>새로 만들기(PC 팩스 주소록)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>모두 저장</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Save PC Fax Address Book</source>
        <translation>PC 팩스 주소록 저장</translation>
    </message>
    <message>
        <source>Save Printer Address Book</source>
        <translation>프린터 주소록 저장</translation>
    </message>
    <message>
        <source>New Entry...</source>
        <translation>새 항목...</translation>
    </message>
    <message>
        <source>New Group...</source>
        <translation>새 그룹...</translation>
    </message>
    <message>
        <source>Server...</source>
        <translation>서버...</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>새로 만들기...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>편집...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>검색...</translation>
    </message>
    <message>
        <source>EMail Message Settings...</source>
        <translation>이메일 메시지 설정...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Pelmora &amp;Web Site</source>
        <translation>Pelmora 웹 사이트(&amp;W)</translation>
    </message>
    <message>
        <source>Customize View</source>
        <translation>보기 사용자 지정</translation>
    </message>
    <message>
        <source>&amp;Select items</source>
        <translation>항목 선택(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Items to Display</source>
        <translation>표시할 항목(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>초기화(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>위로(&amp;U)</translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <translation>아래로(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Index :</source>
        <translation>색인(&amp;I):</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>다음(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Search Options :</source>
        <translation>검색 옵션(&amp;S):</translation>
    </message>
    <message>
        <source>Search from</source>
        <translation>검색 방향</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>아래로(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>지우기(&amp;C)</translation>
    </message>
    <message>
        <source>EMail Message Settings</source>
        <translation>이메일 메시지 설정</translation>
    </message>
    <message>
        <source>Default EMail subject line and message body.</source>
        <translation>기본 이메일 제목과 메시지 본문입니다.</translation>
    </message>
    <message>
        <source>&amp;Subject Line :</source>
        <translation>제목(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Message Body :</source>
        <translation>메시지 본문(&amp;M):</translation>
    </message>
    <message>
        <source>Address Book to Export</source>
        <translation>내보낼 주소록</translation>
    </message>
    <message>
        <source>Specify data to export and File Name.</source>
        <translation>내보낼 데이터와 파일 이름을 지정하십시오.</translation>
    </message>
    <message>
        <source>Select Export Source</source>
        <translation>내보낼 원본 선택</translation>
    </message>
    <message>
        <source>E-&amp;Mail</source>
        <translation>이메일(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;PC Fax Address Book</source>
        <translation>PC 팩스 주소록(&amp;P)</translation>
    </message>
    <message>
        <source>File &amp;Name :</source>
        <translation>파일 이름(&amp;N):</translation>
    </message>
    <message>
        <source>Start &amp;Exporting</source>
        <translation>내보내기 시작(&amp;E)</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Backup File for PM MF(*.abk)|*.abk|All Files (*.*)|*.*||</source>
        <translation>PM MF 백업 파일(*.abk)|*.abk|모든 파일 (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Fill in</source>
        <translation>다음 항목을 입력하십시오</translation>
    </message>
    <message>
        <source>You can only use alphanumeric characters(a-z A-Z 0-9) and symbols(@ . ! # $ % &amp; &apos; * + - / = ? ^ _ ` { | } ~).</source>
        <translation>영숫자(a-z A-Z 0-9)와 기호(@ . ! # $ % &amp; &apos; * + - / = ? ^ _ ` { | } ~)만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>You can only use alphanumeric characters and symbols(- . :).</source>
        <translation>영숫자와 기호(- . :)만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>You can only use numeric characters(0-9) and symbols(* # : = -).</source>
        <translation>숫자(0-9)와 기호(* # : = -)만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>The value of %s is illegal.</source>
        <translation>%s 값이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Please specify the number within the range from %d to %d.</source>
        <translation>%d에서 %d 사이의 숫자를 지정하십시오.</translation>
    </message>
    <message>
        <source>Please specify Port Number within the range from 139, 445 or 5000 to 65535 when you specify Computer (SMB) for Server Type.</source>
        <translation>서버 유형으로 컴퓨터(SMB)를 지정하는 경우 포트 번호를 139, 445 또는 5000에서 65535 사이로 지정하십시오.</translation>
    </message>
    <message>
        <source>Please specify Port Number within the range from 21 or 5000 to 65535 when you specify Server (FTP) for Server Type.</source>
        <translation>서버 유형으로 서버(FTP)를 지정하는 경우 포트 번호를 21 또는 5000에서 65535 사이로 지정하십시오.</translation>
    </message>
    <message>
        <source>Invalid Login Password.</source>
        <translation>로그인 암호가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Please re-enter.</source>
        <translation>다시 입력하십시오.</translation>
    </message>
    <message>
        <source>Incorrect Login Password. </source>
        <translation>로그인 암호가 올바르지 않습니다. </translation>
    </message>
    <message>
        <source>The same Name and Phone Number already exists.  Do you want to save them?</source>
        <translation>같은 이름과 전화번호가 이미 있습니다. 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>The same Name and EMail Address already exists.  Do you want to save them?</source>
        <translation>같은 이름과 이메일 주소가 이미 있습니다. 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>The same Name and Server Name / IP Address already exists.  Do you want to save them?</source>
        <translation>같은 이름과 서버 이름 / IP 주소가 이미 있습니다. 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>The specified ID already exists. Do you want to overwrite?</source>
        <translation>지정한 ID가 이미 있습니다. 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>&amp;Speed Dial Number :</source>
        <translation>단축 다이얼 번호(&amp;S):</translation>
    </message>
    <message>
        <source>Spe&amp;cify an Address Number</source>
        <translation>주소 번호 지정(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Name :</source>
        <translation>이름(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Phone Number :</source>
        <translation>전화번호(&amp;P):</translation>
    </message>
    <message>
        <source>This Entry is a member &amp;of :</source>
        <translation>이 항목이 속한 그룹(&amp;O):</translation>
    </message>
    <message>
        <source>Group &amp;Membership...</source>
        <translation>그룹 멤버 자격(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Group ID :</source>
        <translation>그룹 ID(&amp;G):</translation>
    </message>
    <message>
        <source>Specify an Address &amp;Number</source>
        <translation>주소 번호 지정(&amp;N)</translation>
    </message>
    <message>
        <source>G&amp;roup Name :</source>
        <translation>그룹 이름(&amp;R):</translation>
    </message>
    <message>
        <source>M&amp;embers in Group :</source>
        <translation>그룹의 멤버(&amp;E):</translation>
    </message>
    <message>
        <source>Speed Dial - %03d : %s</source>
        <translation>단축 다이얼 - %03d : %s</translation>
    </message>
    <message>
        <source>Group Dial - %03d : %s</source>
        <translation>그룹 다이얼 - %03d : %s</translation>
    </message>
    <message>
        <source>The members have not been selected.</source>
        <translation>멤버를 선택하지 않았습니다.</translation>
    </message>
    <message>
        <source>Press OK button to register without selecting.</source>
        <translation>선택하지 않고 등록하려면 [확인] 단추를 누르십시오.</translation>
    </message>
    <message>
        <source>A&amp;ddress ID :</source>
        <translation>주소 ID(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;EMail Address :</source>
        <translation>이메일 주소(&amp;E):</translation>
    </message>
    <message>
        <source>EMail Address - %03d : %s</source>
        <translation>이메일 주소 - %03d : %s</translation>
    </message>
    <message>
        <source>Group Address - %03d : %s</source>
        <translation>그룹 주소 - %03d : %s</translation>
    </message>
    <message>
        <source>&amp;Address ID :</source>
        <translation>주소 ID(&amp;A):</translation>
    </message>
    <message>
        <source>&amp;Server Type :</source>
        <translation>서버 유형(&amp;S):</translation>
    </message>
    <message>
        <source>Co&amp;mputer (SMB)</source>
        <translation>컴퓨터(SMB)(&amp;M)</translation>
    </message>
    <message>
        <source>Ser&amp;ver (FTP)</source>
        <translation>서버(FTP)(&amp;V)</translation>
    </message>
    <message>
        <source>Computer Settings &amp;wizard...</source>
        <translation>컴퓨터 설정 마법사(&amp;W)...</translation>
    </message>
    <message>
        <source>Server Name / &amp;IP Address :</source>
        <translation>서버 이름 / IP 주소(&amp;I):</translation>
    </message>
    <message>
        <source>Sha&amp;re Name :</source>
        <translation>공유 이름(&amp;R):</translation>
    </message>
    <message>
        <source>&amp;Path :</source>
        <translation>경로(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Login Name :</source>
        <translation>로그인 이름(&amp;L):</translation>
    </message>
    <message>
        <source>Login Passwor&amp;d :</source>
        <translation>로그인 암호(&amp;D):</translation>
    </message>
    <message>
        <source>Con&amp;firm Login Password :</source>
        <translation>로그인 암호 확인(&amp;F):</translation>
    </message>
    <message>
        <source>Por&amp;t Number :</source>
        <translation>포트 번호(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Use Default Port Number</source>
        <translation>기본 포트 번호 사용(&amp;U)</translation>
    </message>
    <message>
        <source>Server Address - %03d : %s</source>
        <translation>서버 주소 - %03d : %s</translation>
    </message>
    <message>
        <source>The settings that are already set will be cleared. Do you want to continue?</source>
        <translation>이미 설정된 내용이 지워집니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>&amp;Company :</source>
        <translation>회사(&amp;C):</translation>
    </message>
    <message>
        <source>No&amp;te :</source>
        <translation>메모(&amp;T):</translation>
    </message>
    <message>
        <source>PC Fax Speed Dial - %s</source>
        <translation>PC 팩스 단축 다이얼 - %s</translation>
    </message>
    <message>
        <source>PC Fax Group Dial - %s</source>
        <translation>PC 팩스 그룹 다이얼 - %s</translation>
    </message>
    <message>
        <source>&amp;List of Selectable Groups :</source>
        <translation>선택 가능한 그룹 목록(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;List of Selectable Registers :</source>
        <translation>선택 가능한 등록 항목 목록(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;Members in Group :</source>
        <translation>그룹의 멤버(&amp;M):</translation>
    </message>
    <message>
        <source>Group Membership</source>
        <translation>그룹 멤버 자격</translation>
    </message>
    <message>
        <source>Distribute Address Book</source>
        <translation>주소록 배포</translation>
    </message>
    <message>
        <source>Add devices to the list and select the check boxes of the devices you want to distribute the address book. 
Click &quot;Send Data to Checked Devices&quot; when ready.</source>
        <translation>목록에 장치를 추가하고 주소록을 배포할 장치의 확인란을 선택하십시오.
준비가 되면 &quot;선택한 장치로 데이터 보내기&quot;를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Search and add from &amp;network</source>
        <translation>네트워크에서 검색하여 추가(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Manually add using IP Address...</source>
        <translation>IP 주소로 직접 추가(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Tick devices selected</source>
        <translation>선택한 장치 확인란 선택(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Panel Lock Password :</source>
        <translation>패널 잠금 암호(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>적용(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Send Data to Checked Devices</source>
        <translation>선택한 장치로 데이터 보내기(&amp;S)</translation>
    </message>
    <message>
        <source>Search Cr&amp;iteria...</source>
        <translation>검색 조건(&amp;I)...</translation>
    </message>
    <message>
        <source>Manually add using IP Address</source>
        <translation>IP 주소로 직접 추가</translation>
    </message>
    <message>
        <source>&amp;IP Address :</source>
        <translation>IP 주소(&amp;I):</translation>
    </message>
    <message>
        <source>Address Settings Wizard</source>
        <translation>주소 설정 마법사</translation>
    </message>
    <message>
        <source>Computer Folder Settings</source>
        <translation>컴퓨터 폴더 설정</translation>
    </message>
    <message>
        <source>Enter information of the folder where scanned documents will be saved in.</source>
        <translation>스캔한 문서를 저장할 폴더의 정보를 입력하십시오.</translation>
    </message>
    <message>
        <source>Setup Scanner Account</source>
        <translation>스캐너 계정 설정</translation>
    </message>
    <message>
        <source>Following account will be created to access scan-in folder.</source>
        <translation>스캔 폴더에 액세스하기 위해 다음 계정을 만듭니다.</translation>
    </message>
    <message>
        <source>Scanner Account Configuration</source>
        <translation>스캐너 계정 구성</translation>
    </message>
    <message>
        <source>Please enter a user account that can access the shared folder.</source>
        <translation>공유 폴더에 액세스할 수 있는 사용자 계정을 입력하십시오.</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>A new address will be created. Confirm below settings and press Finish.</source>
        <translation>새 주소를 만듭니다. 아래 설정을 확인하고 [마침]을 누르십시오.</translation>
    </message>
    <message>
        <source>&amp;Save In Folder :</source>
        <translation>저장 폴더(&amp;S):</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>찾아보기(&amp;W)...</translation>
    </message>
    <message>
        <source>&amp;Use a network shared folder as the Save In folder.</source>
        <translation>네트워크 공유 폴더를 저장 폴더로 사용(&amp;U).</translation>
    </message>
    <message>
        <source>Shared &amp;Folder :</source>
        <translation>공유 폴더(&amp;F):</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>찾아보기(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Auto Share :</source>
        <translation>자동 공유(&amp;A):</translation>
    </message>
    <message>
        <source>S&amp;hare Name :</source>
        <translation>공유 이름(&amp;H):</translation>
    </message>
    <message>
        <source>Login &amp;Password :</source>
        <translation>로그인 암호(&amp;P):</translation>
    </message>
    <message>
        <source>Confirm Login P&amp;assword :</source>
        <translation>로그인 암호 확인(&amp;A):</translation>
    </message>
    <message>
        <source>&amp;Enable edit</source>
        <translation>편집 사용(&amp;E)</translation>
    </message>
    <message>
        <source>Settings :</source>
        <translation>설정:</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>항목</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>비고</translation>
    </message>
    <message>
        <source>You cannot specify a shared folder when its Computer Shared Name exceeds 32 bytes.</source>
        <translation>컴퓨터 공유 이름이 32바이트를 넘으면 공유 폴더를 지정할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot set up Shared Name. Already exists.</source>
        <translation>공유 이름을 설정할 수 없습니다. 이미 있습니다.</translation>
    </message>
    <message>
        <source>The &quot;Login Name&quot; has already existed. Do you want to use this account for scan?</source>
        <translation>&quot;로그인 이름&quot;이 이미 있습니다. 이 계정을 스캔에 사용하시겠습니까?</translation>
    </message>
    <message>
        <source>Save In (Server Name / IP Address)</source>
        <translation>저장 위치(서버 이름 / IP 주소)</translation>
    </message>
    <message>
        <source>Folder to Share</source>
        <translation>공유할 폴더</translation>
    </message>
    <message>
        <source>Scan Service User</source>
        <translation>스캔 서비스 사용자</translation>
    </message>
    <message>
        <source>Sharing the folder automatically</source>
        <translation>폴더 자동 공유</translation>
    </message>
    <message>
        <source>Using user specified shared folder</source>
        <translation>사용자가 지정한 공유 폴더 사용</translation>
    </message>
    <message>
        <source>Using user specified share name</source>
        <translation>사용자가 지정한 공유 이름 사용</translation>
    </message>
    <message>
        <source>Creating a new user account</source>
        <translation>새 사용자 계정 만들기</translation>
    </message>
    <message>
        <source>Using the scanner account</source>
        <translation>스캐너 계정 사용</translation>
    </message>
    <message>
        <source>Using user specified account</source>
        <translation>사용자가 지정한 계정 사용</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Create and Use</source>
        <translation>만들어서 사용</translation>
    </message>
    <message>
        <source>Address Book Editor</source>
        <translation>주소록 편집기</translation>
    </message>
    <message>
        <source>Address Books</source>
        <translation>주소록</translation>
    </message>
    <message>
        <source>Printer Address Book</source>
        <translation>프린터 주소록</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>팩스</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>서버</translation>
    </message>
    <message>
        <source>PC Fax Address Book</source>
        <translation>PC 팩스 주소록</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Register / Group</source>
        <translation>등록 / 그룹</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Register / Group Information</source>
        <translation>등록 / 그룹 정보</translation>
    </message>
    <message>
        <source>Updated On</source>
        <translation>업데이트 날짜</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>전화번호</translation>
    </message>
    <message>
        <source>EMail Address</source>
        <translation>이메일 주소</translation>
    </message>
    <message>
        <source>Server Type</source>
        <translation>서버 유형</translation>
    </message>
    <message>
        <source>Server Name / IP Address</source>
        <translation>서버 이름 / IP 주소</translation>
    </message>
    <message>
        <source>Share Name</source>
        <translation>공유 이름</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>로그인 이름</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>포트 번호</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>회사</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>Communication Mode</source>
        <translation>통신 모드</translation>
    </message>
    <message>
        <source>Address Book has been updated. 
Do you want to save changes?</source>
        <translation>주소록이 업데이트되었습니다.
변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Version %s</source>
        <translation>버전 %s</translation>
    </message>
    <message>
        <source>(%d)</source>
        <translation>(%d)</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>그룹 이름</translation>
    </message>
    <message>
        <source>This Entry is a member of :</source>
        <translation>이 항목이 속한 그룹:</translation>
    </message>
    <message>
        <source>Members in Group :</source>
        <translation>그룹의 멤버:</translation>
    </message>
    <message>
        <source>Current Membership</source>
        <translation>현재 멤버 자격</translation>
    </message>
    <message>
        <source>Address Book Data for PM MF(*.abd)|*.abd|All Files (*.*)|*.*||</source>
        <translation>PM MF 주소록 데이터(*.abd)|*.abd|모든 파일 (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Entry Data: %d</source>
        <translation>항목 데이터: %d</translation>
    </message>
    <message>
        <source>, ABD File Name %s</source>
        <translation>, ABD 파일 이름 %s</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>CSV File (*.csv)|*.csv|All Files (*.*)|*.*||</source>
        <translation>CSV 파일 (*.csv)|*.csv|모든 파일 (*.*)|*.*||</translation>
    </message>
    <message>
        <source>There are %d entries.</source>
        <translation>항목이 %d개 있습니다.</translation>
    </message>
    <message>
        <source>Confirm members of %s and press OK to save.</source>
        <translation>%s의 멤버를 확인하고 [확인]을 눌러 저장하십시오.</translation>
    </message>
    <message>
        <source>Copy - %s</source>
        <translation>복사본 - %s</translation>
    </message>
    <message>
        <source>Copy (%d) - %s</source>
        <translation>복사본 (%d) - %s</translation>
    </message>
    <message>
        <source>Invalid characters in %s.</source>
        <translation>%s에 잘못된 문자가 있습니다.</translation>
    </message>
    <message>
        <source>You can only use alphanumeric(a-z A-Z 0-9) characters and symbols.</source>
        <translation>영숫자(a-z A-Z 0-9)와 기호만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Do you want to cancel changes and retrieve updated device information?</source>
        <translation>변경 내용을 취소하고 장치의 업데이트된 정보를 가져오시겠습니까?</translation>
    </message>
    <message>
        <source>Any of these words</source>
        <translation>다음 단어 중 하나</translation>
    </message>
    <message>
        <source>All of these words</source>
        <translation>다음 단어 모두</translation>
    </message>
    <message>
        <source>None of these words</source>
        <translation>다음 단어 제외</translation>
    </message>
    <message>
        <source>Start with these words</source>
        <translation>다음 단어로 시작</translation>
    </message>
    <message>
        <source>End with these words</source>
        <translation>다음 단어로 끝남</translation>
    </message>
    <message>
        <source>, Group Data: %d</source>
        <translation>, 그룹 데이터: %d</translation>
    </message>
    <message>
        <source>Import has been completed.</source>
        <translation>가져오기가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Cannot read the file.</source>
        <translation>파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot write in the file.</source>
        <translation>파일에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Backup has been completed.</source>
        <translation>백업이 완료되었습니다.</translation>
    </message>
    <message>
        <source>Export has been completed.</source>
        <translation>내보내기가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Restore has been completed.</source>
        <translation>복원이 완료되었습니다.</translation>
    </message>
    <message>
        <source>Unable to connect to the device.
The cable may be disconnected, or the power may be off.</source>
        <translation>장치에 연결할 수 없습니다.
케이블이 분리되었거나 전원이 꺼져 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>설정을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Reading the address book from the device…</source>
        <translation>장치에서 주소록을 읽는 중…</translation>
    </message>
    <message>
        <source>Writing the address book to the device…</source>
        <translation>장치에 주소록을 쓰는 중…</translation>
    </message>
    <message>
        <source>Sending the address book to the devices…</source>
        <translation>장치로 주소록을 보내는 중…</translation>
    </message>
    <message>
        <source>The device&apos;s panel is locked after too many wrong passwords. Try again in a minute.</source>
        <translation>잘못된 암호를 너무 많이 입력하여 장치의 패널이 잠겼습니다. 1분 후에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Copyright © 2026 Pelmora Corporation. All rights reserved.</source>
        <translation>Copyright © 2026 Pelmora Corporation. 모든 권리 보유.</translation>
    </message>
    <message>
        <source>Address Book to Import</source>
        <translation>가져올 주소록</translation>
    </message>
    <message>
        <source>Specify File Name and the address book to import into.</source>
        <translation>파일 이름과 가져올 주소록을 지정하십시오.</translation>
    </message>
    <message>
        <source>Select Import Destination</source>
        <translation>가져올 대상 선택</translation>
    </message>
    <message>
        <source>Start &amp;Importing</source>
        <translation>가져오기 시작(&amp;I)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>&amp;International dialling prefix (dialled for &quot;+&quot;):</source>
        <translation>국제 전화 식별 번호(&quot;+&quot; 대신 다이얼)(&amp;I):</translation>
    </message>
    <message>
        <source>Import Preview</source>
        <translation>가져오기 미리 보기</translation>
    </message>
    <message>
        <source>Address book:</source>
        <translation>주소록:</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>인코딩(&amp;E):</translation>
    </message>
    <message>
        <source>&amp;Delimiter:</source>
        <translation>구분 기호(&amp;D):</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>쉼표</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>세미콜론</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>탭</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>열(&amp;C):</translation>
    </message>
    <message>
        <source>The columns of this file were not recognised. Choose what each column holds.</source>
        <translation>이 파일의 열을 인식하지 못했습니다. 각 열의 내용을 선택하십시오.</translation>
    </message>
    <message>
        <source>%d of %d rows will be imported.</source>
        <translation>%d행을 가져옵니다(전체 %d행).</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>줄</translation>
    </message>
    <message>
        <source>%s in file</source>
        <translation>파일의 %s</translation>
    </message>
    <message>
        <source>%s to store</source>
        <translation>저장할 %s</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>가져옴</translation>
    </message>
    <message>
        <source>Imported with changes</source>
        <translation>변경하여 가져옴</translation>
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
        <translation>(무시)</translation>
    </message>
    <message>
        <source>Given Name</source>
        <translation>이름(성 제외)</translation>
    </message>
    <message>
        <source>Middle Name</source>
        <translation>중간 이름</translation>
    </message>
    <message>
        <source>Family Name</source>
        <translation>성</translation>
    </message>
    <message>
        <source>Fax Number</source>
        <translation>팩스 번호</translation>
    </message>
    <message>
        <source>Phone Type</source>
        <translation>전화 유형</translation>
    </message>
    <message>
        <source>The row is damaged and cannot be read.</source>
        <translation>행이 손상되어 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The row has no name.</source>
        <translation>행에 이름이 없습니다.</translation>
    </message>
    <message>
        <source>The row has no number the device can dial.</source>
        <translation>행에 장치가 걸 수 있는 번호가 없습니다.</translation>
    </message>
    <message>
        <source>The row has no e-mail address.</source>
        <translation>행에 전자 메일 주소가 없습니다.</translation>
    </message>
    <message>
        <source>The e-mail address is not valid.</source>
        <translation>전자 메일 주소가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>The communication mode is not valid.</source>
        <translation>통신 모드가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>The address book is full.</source>
        <translation>주소록이 가득 찼습니다.</translation>
    </message>
    <message>
        <source>The name is written in Latin letters for the device.</source>
        <translation>이름을 장치용 라틴 문자로 바꿨습니다.</translation>
    </message>
    <message>
        <source>Characters the device cannot show were left out of the name.</source>
        <translation>장치가 표시할 수 없는 문자를 이름에서 뺐습니다.</translation>
    </message>
    <message>
        <source>The name is shortened to fit.</source>
        <translation>이름을 줄였습니다.</translation>
    </message>
    <message>
        <source>The name is made from other fields of the row.</source>
        <translation>이름을 행의 다른 필드로 만들었습니다.</translation>
    </message>
    <message>
        <source>The number is converted to digits the device dials.</source>
        <translation>번호를 장치가 거는 숫자로 바꿨습니다.</translation>
    </message>
    <message>
        <source>The company or note is shortened to fit.</source>
        <translation>회사 또는 메모를 줄였습니다.</translation>
    </message>
    <message>
        <source>Imported: %d
Skipped: %d</source>
        <translation>가져옴: %d
건너뜀: %d</translation>
    </message>
    <message>
        <source>Save &amp;Skipped Rows...</source>
        <translation>건너뛴 행 저장(&amp;S)...</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>이유</translation>
    </message>
    <message>
        <source>Column in file</source>
        <translation>파일의 열</translation>
    </message>
    <message>
        <source>Imported as</source>
        <translation>가져올 항목</translation>
    </message>
    <message>
        <source>The backup cannot be restored: in server entry %s (&quot;%s&quot;), the %s does not meet the device&apos;s rules. Nothing has been restored.</source>
        <translation>백업을 복원할 수 없습니다. 서버 항목 %s(&quot;%s&quot;)의 %s이(가) 장치의 규칙에 맞지 않습니다. 아무것도 복원되지 않았습니다.</translation>
    </message>
    <message>
        <source>&amp;Retry Failed Devices</source>
        <translation>실패한 장치 재시도(&amp;R)</translation>
    </message>
    <message>
        <source>Save Res&amp;ults...</source>
        <translation>결과 저장(&amp;U)...</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>보내는 중...</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Stop Sendin&amp;g</source>
        <translation>보내기 중지(&amp;G)</translation>
    </message>
    <message>
        <source>The file was kept as &quot;%s&quot;.</source>
        <translation>파일을 &quot;%s&quot;(으)로 보관했습니다.</translation>
    </message>
    <message>
        <source>The scanner account file was written by another version of this program. It was kept as &quot;%s&quot; and the scanner account is not changed.</source>
        <translation>스캐너 계정 파일은 이 프로그램의 다른 버전에서 작성되었습니다. 파일을 &quot;%s&quot;(으)로 보관했으며 스캐너 계정은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>This Save In Folder cannot be used: an address holds a server name of up to 64 characters and a path below the share of up to 96 characters.</source>
        <translation>이 저장 폴더는 사용할 수 없습니다. 주소의 서버 이름은 최대 64자, 공유 아래 경로는 최대 96자까지입니다.</translation>
    </message>
    <message>
        <source>Show C&amp;hanges...</source>
        <translation>변경 내용 보기(&amp;H)...</translation>
    </message>
    <message>
        <source>Show Changes...</source>
        <translation>변경 내용 보기...</translation>
    </message>
    <message>
        <source>Show Changes</source>
        <translation>변경 내용 보기</translation>
    </message>
    <message>
        <source>Saving the Printer Address Book writes these changes to the device:</source>
        <translation>프린터 주소록을 저장하면 다음 변경 내용이 장치에 기록됩니다:</translation>
    </message>
    <message>
        <source>No changes: the Printer Address Book is the same as on the device.</source>
        <translation>변경 내용 없음: 프린터 주소록이 장치의 주소록과 같습니다.</translation>
    </message>
    <message>
        <source>On the Device</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>To Be Saved</source>
        <translation>저장할 내용</translation>
    </message>
    <message>
        <source>added</source>
        <translation>추가됨</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>삭제됨</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>변경됨</translation>
    </message>
    <message>
        <source>%s %s (%s)</source>
        <translation>%s %s (%s)</translation>
    </message>
    <message>
        <source>%s (%d added, %d changed, %d removed)</source>
        <translation>%s(추가 %d, 변경 %d, 삭제 %d)</translation>
    </message>
    <message>
        <source>Fax Speed Dials</source>
        <translation>팩스 단축 다이얼</translation>
    </message>
    <message>
        <source>Fax Groups</source>
        <translation>팩스 그룹</translation>
    </message>
    <message>
        <source>EMail Addresses</source>
        <translation>전자 메일 주소</translation>
    </message>
    <message>
        <source>EMail Groups</source>
        <translation>전자 메일 그룹</translation>
    </message>
    <message>
        <source>Server Addresses</source>
        <translation>서버 주소</translation>
    </message>
    <message>
        <source>PC Fax Entries</source>
        <translation>PC 팩스 항목</translation>
    </message>
    <message>
        <source>PC Fax Groups</source>
        <translation>PC 팩스 그룹</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>멤버</translation>
    </message>
    <message>
        <source>A program of another user of this computer answers at the device&apos;s address, in place of the device. Nothing was sent to it, the panel password neither. Ask your administrator to check the device&apos;s USB service.</source>
        <translation>이 컴퓨터의 다른 사용자 프로그램이 장치 대신 장치 주소에서 응답합니다. 패널 암호를 포함하여 아무것도 보내지 않았습니다. 관리자에게 장치의 USB 서비스를 확인하도록 요청하십시오.</translation>
    </message>
    <message>
        <source>No secret store of the desktop is running, so the scanner account&apos;s password is kept in the file &quot;%s&quot;, which only you can read.</source>
        <translation>데스크톱의 비밀 저장소가 실행되고 있지 않으므로 스캐너 계정의 암호는 본인만 읽을 수 있는 파일 &quot;%s&quot;에 보관됩니다.</translation>
    </message>
    <message>
        <source>The scanner account&apos;s password could not be read from the desktop&apos;s secret store. The scanner account file was kept as &quot;%s&quot; and the scanner account is not changed.</source>
        <translation>데스크톱의 비밀 저장소에서 스캐너 계정의 암호를 읽을 수 없습니다. 스캐너 계정 파일은 &quot;%s&quot;(으)로 보관되었으며 스캐너 계정은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>The device&apos;s address book was changed by someone else since it was read. Nothing was saved.</source>
        <translation>주소록을 읽은 후 다른 사용자가 장치의 주소록을 변경했습니다. 아무것도 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>Address Book Changed on the Device</source>
        <translation>장치의 주소록이 변경됨</translation>
    </message>
    <message>
        <source>The device&apos;s address book was changed by someone else since it was read, so nothing was saved. These are the changes made on the device.

Merge keeps their changes and yours. Reload shows the device&apos;s address book and drops your unsaved changes to it. Cancel lets you go on editing.</source>
        <translation>주소록을 읽은 후 다른 사용자가 장치의 주소록을 변경하여 아무것도 저장되지 않았습니다. 장치에서 변경된 내용은 다음과 같습니다.

병합은 상대방의 변경 내용과 사용자의 변경 내용을 모두 유지합니다. 다시 읽기는 장치의 주소록을 표시하고 저장하지 않은 변경 내용을 버립니다. 취소를 누르면 계속 편집할 수 있습니다.</translation>
    </message>
    <message>
        <source>As Read</source>
        <translation>읽은 내용</translation>
    </message>
    <message>
        <source>On the Device Now</source>
        <translation>현재 장치 내용</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>병합(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>다시 읽기(&amp;R)</translation>
    </message>
    <message>
        <source>These records were changed both on the device and here:

%s

Keep your version of them?
Yes: yours replace the device&apos;s changes to them.
No: the device&apos;s changes stay.</source>
        <translation>다음 레코드는 장치와 여기에서 모두 변경되었습니다.

%s

사용자의 버전을 유지하시겠습니까?
예: 사용자의 버전으로 장치의 변경 내용을 바꿉니다.
아니요: 장치의 변경 내용을 유지합니다.</translation>
    </message>
    <message>
        <source>%s %s %s</source>
        <translation>%s %s %s</translation>
    </message>
    <message>
        <source>Your home folder cannot be shared for the scanner.</source>
        <translation>홈 폴더는 스캐너용으로 공유할 수 없습니다.</translation>
    </message>
    <message>
        <source>A folder that holds home folders cannot be shared for the scanner.</source>
        <translation>홈 폴더를 포함하는 폴더는 스캐너용으로 공유할 수 없습니다.</translation>
    </message>
    <message>
        <source>A hidden folder (a name starting with &quot;.&quot;) or a folder inside one cannot be shared for the scanner.</source>
        <translation>숨김 폴더(이름이 &quot;.&quot;으로 시작하는 폴더) 또는 그 안의 폴더는 스캐너용으로 공유할 수 없습니다.</translation>
    </message>
    <message>
        <source>Whoever learns the scanner&apos;s password could change the files in the shared folder, among them the settings your programs start with.</source>
        <translation>스캐너 암호를 아는 사람은 공유 폴더의 파일을 변경할 수 있으며, 여기에는 프로그램이 시작할 때 사용하는 설정도 포함됩니다.</translation>
    </message>
    <message>
        <source>Use the folder %1 for the scans instead? It is created if it does not exist.</source>
        <translation>대신 %1 폴더를 스캔용으로 사용하시겠습니까? 폴더가 없으면 만들어집니다.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>%1 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>&amp;Device History...</source>
        <translation>장치 기록(&amp;D)...</translation>
    </message>
    <message>
        <source>Device History</source>
        <translation>장치 기록</translation>
    </message>
    <message>
        <source>Writes to the address book of the device %s, newest first. Restore loads the book the device held before the write you choose and shows what saving it changes; nothing is written to the device until you agree.</source>
        <translation>장치 %s의 주소록에 대한 쓰기입니다(최신 순). 복원을 누르면 선택한 쓰기 이전에 장치가 가지고 있던 주소록을 불러오고 저장하면 바뀔 내용을 보여 줍니다. 동의하기 전에는 장치에 아무것도 쓰지 않습니다.</translation>
    </message>
    <message>
        <source>No write to this device has been recorded.</source>
        <translation>이 장치에 대한 쓰기 기록이 없습니다.</translation>
    </message>
    <message>
        <source>Written By</source>
        <translation>작성자</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>변경 내용</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>복원(&amp;R)</translation>
    </message>
    <message>
        <source>The book before this write is not kept: it cannot be restored.</source>
        <translation>이 쓰기 이전의 주소록이 보관되어 있지 않아 복원할 수 없습니다.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>읽는 중...</translation>
    </message>
    <message>
        <source>Could not be read: %s</source>
        <translation>읽을 수 없음: %s</translation>
    </message>
    <message>
        <source>No changes</source>
        <translation>변경 없음</translation>
    </message>
    <message>
        <source>The address book as the device held it before that write is now loaded and its changes were shown. Save it to the device now?</source>
        <translation>그 쓰기 이전에 장치가 가지고 있던 주소록을 불러왔고 변경 내용을 보여 드렸습니다. 지금 장치에 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Nothing was written to the device: a copy of the address book it holds could not be kept in &quot;%s&quot; for undoing the write. Check that the folder is yours and the disk has room.</source>
        <translation>장치에 아무것도 쓰지 않았습니다. 쓰기를 되돌릴 수 있도록 장치 주소록의 사본을 "%s"에 보관할 수 없었습니다. 폴더가 본인 소유인지, 디스크에 공간이 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>&amp;View Changes...</source>
        <translation>변경 내용 보기(&amp;V)...</translation>
    </message>
    <message>
        <source>These devices could not be read, so what they would lose is not known:
%s

Send to them anyway? No leaves them out.</source>
        <translation>이 장치들을 읽을 수 없어 무엇이 삭제될지 알 수 없습니다:
%s

그래도 이 장치들에 보내시겠습니까? [아니요]를 선택하면 제외됩니다.</translation>
    </message>
    <message>
        <source>The address book to be sent holds no entries at all. Sending it removes everything these devices hold:
%s

Send the empty address book?</source>
        <translation>보낼 주소록에 항목이 하나도 없습니다. 보내면 이 장치들에 있는 모든 내용이 삭제됩니다:
%s

빈 주소록을 보내시겠습니까?</translation>
    </message>
    <message>
        <source>These devices will lose records:</source>
        <translation>다음 장치에서 레코드가 삭제됩니다:</translation>
    </message>
    <message>
        <source>... and %d more</source>
        <translation>... 외 %d대</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>보내지 않음</translation>
    </message>
    <message>
        <source>The address book is still being sent. Stop after the devices under way?
The devices not yet sent keep their address book and are listed as &quot;Not sent&quot;.</source>
        <translation>주소록을 아직 보내는 중입니다. 진행 중인 장치가 끝나면 중지하시겠습니까?
아직 보내지 않은 장치는 주소록이 그대로 유지되며 &quot;보내지 않음&quot;으로 표시됩니다.</translation>
    </message>
    <message>
        <source>%s: %s</source>
        <translation>%s: %s</translation>
    </message>
    <message>
        <source>%s (%s)</source>
        <translation>%s (%s)</translation>
    </message>
    <message>
        <source>The pasted server entries came from another window without their login passwords, which are never put on the clipboard. Enter each password again in the server&apos;s editor before you save, or the device cannot log on to the server.</source>
        <translation>붙여 넣은 서버 항목은 다른 창에서 왔으므로 로그인 암호가 없습니다(암호는 클립보드에 저장되지 않음). 저장하기 전에 서버 편집기에서 각 암호를 다시 입력하십시오. 그렇지 않으면 장치가 서버에 로그온할 수 없습니다.</translation>
    </message>
    <message>
        <source>Address Book Files (*.csv *.vcf *.ldif *.ldi *.txt)|*.csv;*.vcf;*.ldif;*.ldi;*.txt|CSV Files (*.csv)|*.csv|vCard Files (*.vcf)|*.vcf|LDIF Files (*.ldif *.ldi)|*.ldif;*.ldi|Text Files (*.txt)|*.txt|All Files (*.*)|*.*||</source>
        <translation>주소록 파일 (*.csv *.vcf *.ldif *.ldi *.txt)|*.csv;*.vcf;*.ldif;*.ldi;*.txt|CSV 파일 (*.csv)|*.csv|vCard 파일 (*.vcf)|*.vcf|LDIF 파일 (*.ldif *.ldi)|*.ldif;*.ldi|텍스트 파일 (*.txt)|*.txt|모든 파일 (*.*)|*.*||</translation>
    </message>
    <message>
        <source>List of recipients</source>
        <translation>받는 사람 목록</translation>
    </message>
    <message>
        <source>The row has more than 4,096 columns or a value of more than 1,048,576 characters. The file is read no further.</source>
        <translation>행의 열이 4,096개를 넘거나 값이 1,048,576자를 넘습니다. 파일을 더 이상 읽지 않습니다.</translation>
    </message>
    <message>
        <source>The file has no column titles: its columns were recognised by their content. Check what each column holds.</source>
        <translation>파일에 열 제목이 없어 내용으로 열을 인식했습니다. 각 열의 내용을 확인하십시오.</translation>
    </message>
    <message>
        <source>&amp;Umlauts:</source>
        <translation>움라우트(&amp;U):</translation>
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
        <translation>%s(열 &quot;%s&quot;에서)</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>항목</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <source>No entries match</source>
        <translation>일치하는 항목이 없습니다</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>Rows of the file</source>
        <translation>파일의 행</translation>
    </message>
</context>
</TS>
